/*
 * Draws the attempts of a balance run as a picture with two plots over one level axis and saves it
 * to a file. `Write` creates an offscreen renderer, hooks a `Painter` to its submit signal and
 * renders; the painter then groups the rows by level, finds the highest values, draws the frames
 * and places the data. `Frame` rounds each axis up and returns the new top, which the data must be
 * scaled by to agree with the grid. Failures to get a surface or to save come back as a `Status`.
 */
#include "BalanceChart.h"

#include "platform/core/Color.h"
#include "platform/core/Connection.h"
#include "platform/core/Rect.h"
#include "platform/render/DrawState.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/ShapeBuilder.h"
#include "platform/render/ShapeStyle.h"
#include "platform/render/TextPainter.h"
#include "platform/render/TextStyle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace Veltmoor::Tools
{

using namespace Platform;

namespace
{
// The game's own palette, so the chart sits beside its screenshots.
constexpr Color SkyTop = Color::Hex(0x141A2E);
constexpr Color SkyBottom = Color::Hex(0x27305A);
constexpr Color Panel = Color::Hex(0x20263F, 0.92f);
constexpr Color Border = Color::Hex(0x3B4470);
constexpr Color TextPrimary = Color::Hex(0xFFFFFF);
constexpr Color TextSecondary = Color::Hex(0xB8C0E0);
constexpr Color ClearBar = Color::Hex(0x3FCF6E);
constexpr Color BossBar = Color::Hex(0x8A79D6);
constexpr Color Loss = Color::Hex(0xFF3B3B);
constexpr Color Purse = Color::Hex(0xFFCC33);
constexpr Color PurseRim = Color::Hex(0xC98A12);

// The two plots inside the picture, pixels: clear time above, the purse below, on one level axis.
constexpr Rect TimePlot{100, 210, 580, 460};
// Has the same x and width as `TimePlot`; `CentreX` relies on that to serve both plots.
constexpr Rect PursePlot{100, 790, 580, 380};

/// A round step (1, 2 or 5 times a power of ten) that splits 0..top into at most `ticks` parts.
double NiceStep(double top, int ticks)
{
    // The lower bound keeps the logarithm defined when `top` is 0.
    const double raw = std::max(top, 1e-9) / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // For a top of 63 and 5 ticks, `raw` is 12.6 and `power` 10, so 10 is too small and 20 is
    // returned.
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) return m * power;
    // Reached only if rounding leaves even ten times `power` just below `raw`.
    return 10.0 * power;
}

// Shortens axis values to fit beside the grid: 9999 stays as it is, 45000 becomes 45k and 2300000
// becomes 2.3M.
std::string Number(double value)
{
    char text[32];
    if (std::abs(value) >= 1e6)
        std::snprintf(text, sizeof text, "%.1fM", value / 1e6);
    else if (std::abs(value) >= 1e4)
        std::snprintf(text, sizeof text, "%.0fk", value / 1e3);
    else
        std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// What the plots show for one level, gathered from all its attempts.
struct LevelColumn
{
    bool boss = false;
    double clearSeconds = -1; // -1: never won in the run
    double purse = -1;        // after the level's last attempt
    std::vector<double> losses;
};

// Holds references to the renderer, rows and caption, so they must outlive it. `Paint` adds to
// `columns` without clearing it, so a painter serves for one frame; a second would add each loss
// again.
struct Painter
{
    RenderSystem& render;
    const std::vector<AttemptRow>& rows;
    const std::string& caption;

    // Has the form the submit signal calls; the argument is ignored because `render` is the system
    // it is connected to.
    void Submit(RenderSystem&) { Paint(); }

    void Box(Rect r, const ShapeStyle& style, int order)
    {
        render.Shapes().AddRect(DrawState::Screen(0, order), r, style);
    }
    void Line(Vector2 a, Vector2 b, float width, Color color, int order)
    {
        render.Shapes().AddLine(DrawState::Screen(0, order), a, b, width, ShapeStyle::Filled(color));
    }
    void Text(const std::string& text, Rect box, int size, Color color, TextAlign align,
              FontFace face = FontFace::Regular, TextVerticalAlign vertical = TextVerticalAlign::Middle)
    {
        TextStyle style;
        style.color = color;
        style.align = align;
        style.verticalAlign = vertical;
        style.wrap = false;
        render.Text().Draw(render.Draws(), DrawState::Screen(0, 10), render.Fonts().Get(face, size), text,
                           box, style);
    }
    void Cross(Vector2 at, float size, int order)
    {
        Line({at.x - size, at.y - size}, {at.x + size, at.y + size}, 4, Loss, order);
        Line({at.x - size, at.y + size}, {at.x + size, at.y - size}, 4, Loss, order);
    }

    void Paint()
    {
        Box({0, 0, BalanceChart::Width, BalanceChart::Height}, ShapeStyle::Gradient(SkyTop, SkyBottom), 0);
        Text("Balance run", {40, 28, 640, 48}, 40, TextPrimary, TextAlign::Left, FontFace::Bold);
        Text(caption, {40, 82, 640, 28}, 20, TextSecondary, TextAlign::Left);
        for (const AttemptRow& row : rows)
        {
            // Creates the column on a level's first row. Later rows overwrite the purse and the
            // clear time, so the last attempt and the last win count, while losses pile up.
            LevelColumn& c = columns[row.level];
            c.boss = row.boss;
            c.purse = static_cast<double>(row.purse);
            if (row.won)
                c.clearSeconds = row.playSeconds;
            else
                c.losses.push_back(row.playSeconds);
        }
        // The map is sorted by level, so its ends are the lowest and highest level played.
        first = columns.empty() ? 1 : columns.begin()->first;
        const int last = columns.empty() ? 1 : columns.rbegin()->first;
        // Counts levels without rows too, so a gap in the run stays visible as an empty slot.
        count = last - first + 1;
        // Starting at 10 keeps the tops above zero and the grid step at 2 or more, so the axis
        // labels are whole numbers.
        double topTime = 10, topPurse = 10;
        for (const auto& [level, c] : columns)
        {
            topTime = std::max(topTime, c.clearSeconds);
            for (double t : c.losses)
                topTime = std::max(topTime, t);
            topPurse = std::max(topPurse, c.purse);
        }
        Legend();
        // Comes after `first` and `count` are set, because `Frame` places the level labels with
        // them.
        const double timeTop = Frame(TimePlot, "clear time per level (s)", ClearBar, topTime);
        const double purseTop = Frame(PursePlot, "purse after the level (gold)", Purse, topPurse);
        Text("level", {PursePlot.x, PursePlot.y + PursePlot.height + 44, PursePlot.width, 28}, 22,
             TextSecondary, TextAlign::Center, FontFace::Bold);
        // The empty frames are already drawn, so the picture still shows its axes around the
        // message.
        if (columns.empty())
        {
            Text("no attempt finished", TimePlot, 28, TextSecondary, TextAlign::Center, FontFace::Bold);
            return;
        }

        // With 20 levels a slot is 29 pixels and a bar 17.4; the 2-pixel minimum keeps bars
        // visible in long runs.
        const float slot = TimePlot.width / static_cast<float>(count);
        const float barWidth = std::max(2.0f, slot * 0.6f);
        // Screen y grows downwards, so 0 lands on the plot's bottom edge and `top` on its upper
        // edge. In `TimePlot`, 25 of 50 gives 670 - 230 = 440.
        auto y = [](Rect plot, double value, double top)
        { return plot.y + plot.height - static_cast<float>(value / top) * plot.height; };
        const float timeBottom = TimePlot.y + TimePlot.height;
        std::vector<Vector2> purse;
        for (const auto& [level, c] : columns)
        {
            const float x = CentreX(level);
            // A level that was never won gets no bar, only its crosses.
            if (c.clearSeconds >= 0)
            {
                const float top = y(TimePlot, c.clearSeconds, timeTop);
                const Color bar = c.boss ? BossBar : ClearBar;
                Box({x - barWidth / 2, top, barWidth, timeBottom - top},
                    ShapeStyle::Gradient(bar.Shade(1.2f), bar.Shade(0.75f)), 3);
            }
            // Crosses side by side within the level's column, however many there are.
            const float spread = c.losses.size() > 1
                                     ? std::min(10.0f, slot * 0.7f / static_cast<float>(c.losses.size() - 1))
                                     : 0.0f;
            for (std::size_t i = 0; i < c.losses.size(); ++i)
            {
                // Centres the row of crosses on the level: three losses with a spread of 10 shift
                // by -10, 0 and 10.
                const float shift =
                    (static_cast<float>(i) - static_cast<float>(c.losses.size() - 1) / 2.0f) * spread;
                Cross({x + shift, y(TimePlot, c.losses[i], timeTop)}, std::min(7.0f, slot / 4 + 2), 5);
            }
            if (c.purse >= 0) purse.push_back({x, y(PursePlot, c.purse, purseTop)});
        }
        // Starts at the second point, so a single level draws no line. Levels without rows have no
        // point, and the line runs straight across them.
        for (std::size_t i = 1; i < purse.size(); ++i)
            Line(purse[i - 1], purse[i], 3, Purse, 6);
        for (const Vector2 p : purse)
            render.Shapes().AddCircle(DrawState::Screen(0, 7), p, std::min(6.0f, slot / 3 + 1),
                                      ShapeStyle::Outlined(Purse, PurseRim, 1.5f));
    }

    // The middle of the level's slot: with `first` 1 and `count` 5, level 3 lies at 100 + 2.5 *
    // 116 = 390.
    float CentreX(int level) const
    {
        return TimePlot.x +
               (static_cast<float>(level - first) + 0.5f) * TimePlot.width / static_cast<float>(count);
    }

    /// The panel, its title, the value grid up to a round top above `highest` and the level labels under
    /// it; returns that top.
    double Frame(Rect plot, const char* title, Color color, double highest)
    {
        constexpr int Ticks = 5;
        const double step = NiceStep(highest, Ticks);
        // Rounds up to a whole number of steps: 63 with a step of 20 gives 80, so there are four
        // intervals.
        const double top = step * std::ceil(highest / step);
        Text(title, {plot.x - 60, plot.y - 58, plot.width + 60, 28}, 22, color, TextAlign::Left,
             FontFace::Bold);
        Box({plot.x - 12, plot.y - 16, plot.width + 24, plot.height + 28},
            ShapeStyle::Outlined(Panel, Border, 2), 1);
        const float bottom = plot.y + plot.height;
        // Rounding guards against a quotient a hair below the whole number, which a plain cast
        // would cut to one line fewer.
        const int lines = static_cast<int>(std::lround(top / step));
        for (int i = 0; i <= lines; ++i)
        {
            const float y = bottom - static_cast<float>(i) / static_cast<float>(lines) * plot.height;
            Line({plot.x, y}, {plot.x + plot.width, y}, i == 0 ? 2.0f : 1.0f,
                 Border.Shade(i == 0 ? 1.5f : 1.0f), 2);
            Text(Number(i * step), {plot.x - 100, y - 12, 80, 24}, 18, TextSecondary, TextAlign::Right);
        }
        // Every level while they fit, else every fifth (the boss levels) or tenth, and the first.
        const int labelEvery = count <= 12 ? 1 : count <= 60 ? 5 : 10;
        // The first level is left out when the next one has a regular label, as the two would
        // crowd: with every fifth labelled, a run from 3 shows 3, 5, 10, but one from 4 starts at
        // 5.
        for (int level = first; level < first + count; ++level)
            if (level % labelEvery == 0 || (level == first && labelEvery - level % labelEvery > 1))
            {
                // Uses `find` because a level in a gap has no column, and indexing would add an
                // empty one.
                const auto column = columns.find(level);
                const bool boss = column != columns.end() && column->second.boss;
                Text(std::to_string(level), {CentreX(level) - 30, bottom + 14, 60, 24}, 18,
                     boss ? BossBar.Shade(1.35f) : TextSecondary, TextAlign::Center,
                     boss ? FontFace::Bold : FontFace::Regular);
            }
        return top;
    }

    void Legend()
    {
        float x = 40, y = 136;
        // Captures `x` and `y` by reference, so each entry continues where the last one ended.
        auto entry = [&](const char* label, Color color, bool cross)
        {
            const float width =
                34 + render.Text().Measure(render.Fonts().Get(FontFace::Regular, 18), label).x;
            // An entry that would come within 20 pixels of the right edge moves to a new row, 30
            // pixels lower.
            if (x + width > BalanceChart::Width - 20)
            {
                x = 40;
                y += 30;
            }
            if (cross)
                Cross({x + 8, y}, 6, 8);
            else
                Box({x, y - 8, 16, 16}, ShapeStyle::Filled(color), 8);
            Text(label, {x + 24, y - 12, width, 24}, 18, TextSecondary, TextAlign::Left);
            x += width + 12;
        };
        entry("clear time", ClearBar, false);
        entry("boss level", BossBar, false);
        entry("lost attempt", Loss, true);
        entry("purse", Purse, false);
    }

    std::map<int, LevelColumn> columns;
    int first = 1;
    int count = 1;
};
} // namespace

Status BalanceChart::Write(const std::vector<AttemptRow>& rows, const std::string& caption,
                           const std::filesystem::path& file)
{
    auto backend = SdlRenderBackend::Offscreen(Width, Height);
    if (!backend) return Status::Failure("cannot draw the chart: no offscreen surface");
    RenderSystem render(std::move(backend));
    // The last three values start `columns` empty and `first` and `count` at 1; `Paint` sets them
    // from the rows.
    Painter painter{render, rows, caption, {}, 1, 1};
    // Declared after `painter`, so the connection is destroyed first and never outlives the object
    // it points to.
    const Connection submit = render.OnSubmit().Connect<&Painter::Submit>(&painter);
    // Must come before the screenshot, since the painter draws only when the submit signal fires.
    render.Render();
    if (!render.SaveScreenshot(file.string()))
        return Status::Failure("cannot write the chart " + file.string());
    return Status::Success();
}

} // namespace Veltmoor::Tools
