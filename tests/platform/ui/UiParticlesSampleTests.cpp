// A win screen with confetti fired over its panel and sparkles on the doubled-reward button, drawn by
// the software renderer at 540 × 960 while the game's time scale is 0 (as it is behind a win screen).
// Written as ui_particles.png to VELTMOOR_UI_SAMPLE (a directory) when set, else to the test temp
// directory, so a person can look at it.
#include "platform/render/Image.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiParticles.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"
#include "tests/platform/ui/SampleStage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace Veltmoor::Platform;

namespace
{
constexpr Vector2 Centre{0.5f, 0.5f};

struct WinScreen : Testing::SampleStage
{
    UiImage* panel = nullptr;
    UiParticles* confetti[2] = {};
    UiParticles* sparkles = nullptr;

    WinScreen()
    {
        if (scene) Build();
    }

    void Build()
    {
        UiFactory f(*scene);
        const UiStyle& s = f.Style();
        Backdrop(f);

        RectTransform& root = f.OverlayCanvas("Win").GetRectTransform();
        panel = &f.Panel(root, "Panel");
        RectTransform& p = panel->GetRectTransform();
        p.Place(Centre, Centre, Centre, {0, -60}, {900, 1060});

        UiText& title = f.Label(p, "Title", "Level Complete!", TextRole::Title);
        title.SetColor(s.gold);
        title.GetRectTransform().Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -70}, {820, 120});
        UiText& wave = f.Label(p, "Wave", "Wave 12 cleared", TextRole::Body);
        wave.SetColor(s.textSecondary);
        wave.GetRectTransform().Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -200}, {820, 60});

        // The reward: a coin with its rim and shine, and the amount in bold gold.
        RectTransform& coin = f.Element(p, "Coin");
        coin.Place({0.5f, 1}, {0.5f, 1}, Centre, {-170, -420}, {170, 170});
        UiImage& coinFace = coin.GetGameObject().AddComponent<UiImage>();
        coinFace.SetShape(ImageShape::Ellipse);
        coinFace.SetColor(s.gold);
        coinFace.SetBorder(12, Color::Hex(0xC98A12));
        coinFace.SetShadow(s.shadow);
        RectTransform& shine = f.Element(coin, "Shine");
        shine.Place(Centre, Centre, Centre, {-22, 28}, {56, 40});
        UiImage& shineImage = shine.GetGameObject().AddComponent<UiImage>();
        shineImage.SetShape(ImageShape::Ellipse);
        shineImage.SetColor(Color::Hex(0xFFF2A8, 0.9f));
        UiText& amount = f.Label(p, "Amount", "+1 250", TextRole::Title);
        amount.SetFontSize(96);
        amount.SetBestFitMax(96);
        amount.SetColor(s.gold);
        amount.SetAlignment(Alignment::MiddleLeft);
        amount.GetRectTransform().Place({0.5f, 1}, {0.5f, 1}, {0, 0.5f}, {-50, -420}, {380, 140});

        UiText& note = f.Label(p, "Note", "Watch a short video to double it", TextRole::Small);
        note.GetRectTransform().Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 390}, {780, 50});
        auto twice = f.Button(p, "Double", "Collect x2", ButtonKind::Secondary);
        twice.rect->Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 230}, {640, 140});
        auto collect = f.Button(p, "Collect", "Collect", ButtonKind::Primary);
        collect.rect->Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {640, 140});

        // Sparkles glint across the doubled-reward button, under its label so the label stays clean.
        RectTransform& glints = f.Element(*twice.rect, "Sparkles");
        glints.Stretch();
        glints.GetTransform().SetAsFirstSibling();
        sparkles = &glints.GetGameObject().AddComponent<UiParticles>();
        sparkles->SetTexture(render->Textures().Glow());
        sparkles->useUnscaledTime = true;
        sparkles->Reseed(11);
        sparkles->shape = EmitterShape::Box;
        sparkles->boxSize = {600, 110};
        sparkles->rateOverTime = 10.0f;
        sparkles->startSpeed = {10.0f, 40.0f};
        sparkles->startLifetime = {0.6f, 1.1f};
        sparkles->startSize = {60.0f, 110.0f};
        sparkles->startColors = {Color::White(), Color::Hex(0xB8E6FF)};
        sparkles->sizeOverLifetimeEnabled = true;
        sparkles->sizeOverLifetime = Curve::Linear(0.2f, 0.0f);
        sparkles->sizeOverLifetime.AddKey(0.3f, 1.0f);

        // Confetti: two cannons at the panel's shoulders fire up and inwards, then the pieces drift down
        // over the panel. They live in the canvas, so a panel sliding away would not drag them along.
        for (int side = 0; side < 2; ++side)
        {
            const float sign = side == 0 ? -1.0f : 1.0f;
            RectTransform& cannon = f.Element(root, side == 0 ? "ConfettiLeft" : "ConfettiRight");
            cannon.Place(Centre, Centre, Centre, {sign * 560.0f, -200.0f}, {0, 0});
            cannon.GetTransform().SetLocalEulerAngles({0, 0, sign * 20.0f}); // the cone's up leans inwards
            UiParticles& c = cannon.GetGameObject().AddComponent<UiParticles>();
            c.Stop(true);
            c.useUnscaledTime = true;
            c.Reseed(2024 + static_cast<std::uint64_t>(side));
            c.looping = false;
            c.duration = 0.4f;
            c.rateOverTime = 0.0f;
            c.bursts = {{0.0f, 60}, {0.1f, 30}};
            c.shape = EmitterShape::Cone;
            c.radius = 60.0f;
            c.coneAngle = 14.0f;
            c.startSpeed = {2200.0f, 5200.0f};
            c.startLifetime = {3.0f, 4.5f};
            c.startSize = {26.0f, 40.0f};
            c.aspect = 0.5f;
            c.startRotation = {0.0f, 360.0f};
            c.angularVelocity = {-420.0f, 420.0f};
            c.gravity = 1500.0f;
            c.drag = 2.6f;
            c.startColors = {s.gold,
                             s.primary,
                             s.secondary,
                             Color::Hex(0xFF5A6E),
                             Color::Hex(0x56D8FF),
                             Color::Hex(0x8A79D6),
                             Color::Hex(0xFFF6D5)};
            c.colorOverLifetimeEnabled = true;
            c.colorOverLifetime = ColorGradient::Blend(Color::White(), Color::White().WithAlpha(0.0f));
            c.colorOverLifetime.AddKey(0.8f, Color::White());
            confetti[side] = &c;
        }
    }
};
} // namespace

TEST(UiParticlesSample, ConfettiBurstsOverTheWinPanelWhileTheGameIsPaused)
{
    WinScreen screen;
    if (!screen.render) GTEST_SKIP() << "no software renderer";
    screen.time.SetTimeScale(0.0f);
    screen.Frame();
    Image before;
    ASSERT_TRUE(screen.render->Backend().ReadPixels(before));

    for (UiParticles* c : screen.confetti)
        c->Play();
    for (int i = 0; i < 66; ++i)
        screen.Frame();
    for (UiParticles* c : screen.confetti)
        EXPECT_EQ(c->ParticleCount(), 90);
    Image shot;
    ASSERT_TRUE(screen.render->Backend().ReadPixels(shot));
    const char* dir = std::getenv("VELTMOOR_UI_SAMPLE");
    const std::filesystem::path out =
        std::filesystem::path(dir ? dir : ::testing::TempDir()) / "ui_particles.png";
    EXPECT_TRUE(shot.SavePng(out.string()));

    // Pieces cover part of the panel's upper half (away from the sparkling button): they are drawn over
    // the panel, not hidden behind it.
    const auto corners = screen.panel->GetRectTransform().ScreenCorners();
    const int top = static_cast<int>(corners[1].y);
    const int middle = static_cast<int>((corners[0].y + corners[1].y) / 2);
    int changed = 0;
    for (int y = top; y < middle; ++y)
        for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[3].x); ++x)
            if (before.Get(x, y) != shot.Get(x, y)) ++changed;
    EXPECT_GT(changed, 2000);
}
