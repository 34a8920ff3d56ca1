#pragma once
// Scripted input for headless runs, tests and designers: one JSON object per line, each applied at the
// start of its frame (frames count from 0, the first frame run):
//     {"frame":30,"down":[0.5,0.8]}   finger 0 touches down (fractions of the screen from the top-left)
//     {"frame":31,"move":[0.6,0.8]}   finger 0 moves there
//     {"frame":40,"up":true}          finger 0 lifts where it is
//     {"frame":50,"press":"A/B/C"}    a finger taps the centre of the UI element at that object path
//     {"frame":90,"quit":true}        the run ends before this frame, as closing the window does
// Frames never go backwards; several lines may share a frame and apply in order. Blank lines are skipped.
// The whole file is checked when it is read, so a bad line stops the run before its first frame.
#include "platform/core/Vector2.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Veltmoor::Platform
{
class Engine;
}

namespace Veltmoor::App
{

class InputScript
{
public:
    enum class Action
    {
        Down,
        Move,
        Up,
        Press,
        Quit
    };

    struct Step
    {
        long long frame = 0;
        Action action = Action::Quit;
        Platform::Vector2 point; // Down and Move: fractions of the screen, 0..1 from the top-left
        std::string path;        // Press: the object path
        int line = 0;            // 1-based, for messages
    };

    /// Reads and checks `file`. On failure gives nothing and `error` says "FILE:LINE: what is wrong" (or
    /// "FILE: ..." when the file cannot be read).
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);
    /// The same for text already read; `name` stands for the file in messages.
    static std::optional<InputScript> Parse(std::string_view text, const std::string& name,
                                            std::string& error);

    const std::vector<Step>& Steps() const { return steps_; }
    /// Steps not applied yet.
    std::size_t Remaining() const { return steps_.size() - next_; }

    /// Feeds the steps due at the start of `frame` to the engine's input (a quit asks the engine to
    /// quit, and the steps after it wait). Call once before each frame, frames in order. False when a step
    /// cannot be carried out (a press on a path with no UI element) and then `error` says why.
    bool ApplyDue(long long frame, Platform::Engine& engine, std::string& error);

private:
    bool Apply(const Step& step, Platform::Engine& engine, std::string& error) const;

    std::string name_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
};

} // namespace Veltmoor::App
