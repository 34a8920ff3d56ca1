/*
 * Turns a text of JSON lines into an ordered list of input steps, then plays them into the engine
 * frame by frame. Loading hands the file's text to the parser, which stops at the first bad line,
 * so a caller gets either a complete script or none. After that only the `next_` cursor changes:
 * it moves forward and never back, so a script object serves a single run. Failures come back as
 * text carrying the script's name, with the line number where one line is to blame.
 */
#include "app/InputScript.h"

#include "app/UiPress.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Veltmoor::App
{

using nlohmann::json;

namespace
{
// The actions a line may carry, one per line, with the key that names each.
constexpr struct
{
    const char* key;
    InputScript::Action action;
} Actions[] = {{"down", InputScript::Action::Down},
               {"move", InputScript::Action::Move},
               {"up", InputScript::Action::Up},
               {"press", InputScript::Action::Press},
               {"quit", InputScript::Action::Quit}};

bool IsBlank(std::string_view line)
{
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// "A/B/C" passes; "/A", "A/" and "A//B" do not. The empty test comes first because front() and
// back() need at least one character.
bool ValidPath(const std::string& path)
{
    // Names separated by single slashes: an empty name could never match an object.
    return !path.empty() && path.front() != '/' && path.back() != '/' && path.find("//") == std::string::npos;
}

// Checks one line's object; fills `step` or says what is wrong.
bool ReadStep(const json& object, InputScript::Step& step, std::string& why)
{
    if (!object.is_object())
    {
        why = "each line must be one JSON object";
        return false;
    }
    const auto frame = object.find("frame");
    if (frame == object.end())
    {
        why = "\"frame\" is missing";
        return false;
    }
    // 30.0 is refused as well as -1, since a number written with a decimal point is not stored as
    // an integer.
    if (!frame->is_number_integer() || frame->get<long long>() < 0)
    {
        why = "\"frame\" must be a whole number 0 or more";
        return false;
    }
    step.frame = frame->get<long long>();
    const char* actionKey = nullptr;
    for (const auto& [key, value] : object.items())
    {
        if (key == "frame") continue;
        const auto* known =
            std::find_if(std::begin(Actions), std::end(Actions), [&](const auto& a) { return key == a.key; });
        if (known == std::end(Actions))
        {
            why = "unknown key \"" + key + "\" (expected frame and one of down, move, up, press, quit)";
            return false;
        }
        if (actionKey)
        {
            why = std::string("one action per line, but this one has \"") + actionKey + "\" and \"" + key +
                  "\"";
            return false;
        }
        // Besides naming the action in messages, this marks that one was found. It points at text
        // in the table, so it stays valid after the loop.
        actionKey = known->key;
        step.action = known->action;
        switch (step.action)
        {
        case InputScript::Action::Down:
        case InputScript::Action::Move:
        {
            const bool pair =
                value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
            const auto x = pair ? value[0].get<double>() : -1.0, y = pair ? value[1].get<double>() : -1.0;
            if (!pair || x < 0 || x > 1 || y < 0 || y > 1)
            {
                why = "\"" + key + "\" must be [x, y], fractions of the screen from 0 to 1";
                return false;
            }
            step.point = {static_cast<float>(x), static_cast<float>(y)};
            break;
        }
        case InputScript::Action::Up:
        case InputScript::Action::Quit:
            // Only a JSON true passes: false, 1 and "true" all compare unequal.
            if (value != true)
            {
                why = "\"" + key + "\" must be true";
                return false;
            }
            break;
        case InputScript::Action::Press:
            if (!value.is_string() || !ValidPath(value.get<std::string>()))
            {
                why = "\"press\" must be an object path, names separated by \"/\"";
                return false;
            }
            step.path = value.get<std::string>();
            break;
        }
    }
    if (!actionKey)
    {
        why = "no action (expected one of down, move, up, press, quit)";
        return false;
    }
    return true;
}
} // namespace

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error)
{
    std::error_code ec;
    std::ifstream in(file, std::ios::binary);
    // Opening a directory can succeed on some platforms, hence the second test; given `ec`, it
    // returns false instead of throwing.
    if (!in || !std::filesystem::is_regular_file(file, ec))
    {
        error = file.string() + ": cannot read the script (no such file, or not a file)";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
    {
        error = file.string() + ": cannot read the script";
        return std::nullopt;
    }
    return Parse(text.str(), file.string(), error);
}

std::optional<InputScript> InputScript::Parse(std::string_view text, const std::string& name,
                                              std::string& error)
{
    InputScript script;
    script.name_ = name;
    int number = 0;
    while (!text.empty())
    {
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The last line may lack a newline. Then `end` is npos, and npos + 1 wraps to 0, so
        // without this case the same text would come round for ever.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (IsBlank(line)) continue;
        auto fail = [&](const std::string& why)
        {
            error = name + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        // With exceptions off, malformed text gives a discarded value. Text such as [1] is valid
        // JSON and gets past this, to be refused by ReadStep.
        const json object = json::parse(line, nullptr, false);
        if (object.is_discarded()) return fail("not a JSON object");
        Step step;
        step.line = number;
        std::string why;
        if (!ReadStep(object, step, why)) return fail(why);
        // Comparing with the last kept step is enough, as those before it are already in order:
        // 30, 30, 29 fails at the third. ApplyDue needs this order to stop at the first step not
        // yet due.
        if (!script.steps_.empty() && step.frame < script.steps_.back().frame)
            return fail("frame " + std::to_string(step.frame) + " comes after frame " +
                        std::to_string(script.steps_.back().frame) + ": frames may not go backwards");
        script.steps_.push_back(std::move(step));
    }
    return script;
}

bool InputScript::ApplyDue(long long frame, Platform::Engine& engine, std::string& error)
{
    // A step whose frame has already passed is still applied, because the test is <= and not ==.
    // The cursor moves before the step runs, so one that fails is not tried again. The quit test
    // is repeated for each step: after a quit at 90, another step at 90 stays unapplied.
    while (next_ < steps_.size() && steps_[next_].frame <= frame && !engine.QuitRequested())
        if (!Apply(steps_[next_++], engine, error)) return false;
    return true;
}

bool InputScript::Apply(const Step& step, Platform::Engine& engine, std::string& error) const
{
    Platform::Input& input = engine.GetInput();
    // Fingers are in game-viewport pixels, which is what the script's fractions are of.
    const Platform::Rect viewport = engine.Render().Backend().Viewport();
    // For [0.5, 0.8] in a viewport of 1000 by 2000 pixels this gives (500, 1600). Only Down and
    // Move use it.
    const Platform::Vector2 at{step.point.x * viewport.width, step.point.y * viewport.height};
    constexpr int finger = 0;
    switch (step.action)
    {
    case Action::Down:
        input.PointerDown(finger, at);
        break;
    case Action::Move:
        input.PointerMove(finger, at);
        break;
    case Action::Up:
        // The step carries no point of its own, so the finger is lifted at the position the input
        // holds for it.
        if (const Platform::Finger* f = input.FindFinger(finger); f && f->IsDown())
            input.PointerUp(finger, f->position);
        else
            Platform::Log::Warning(name_, ":", step.line, ": \"up\" with no finger down; ignored");
        break;
    case Action::Press:
        if (std::string why; !PressUiElement(engine, step.path, finger, why))
        {
            error = name_ + ":" + std::to_string(step.line) + ": nothing to press at \"" + step.path +
                    "\" (" + why + ")";
            return false;
        }
        break;
    case Action::Quit:
        engine.RequestQuit();
        break;
    }
    return true;
}

} // namespace Veltmoor::App
