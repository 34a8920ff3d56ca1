#pragma once
// Follows the game from outside, frame by frame, and turns what it sees into attempt rows. It reads the
// current scene load's services after each frame (a won level reloads the scene, and with it every
// service) and never acts on the game.
#include "AttemptRow.h"

#include "platform/core/Connection.h"

#include <optional>

namespace Veltmoor
{
class GameScene;
class ZombieKilledEvent;
namespace Platform
{
class Engine;
}
} // namespace Veltmoor

namespace Veltmoor::Tools
{

class AttemptRecorder
{
public:
    /// What the last frame showed.
    struct Seen
    {
        bool attemptStarted = false; // play of a new attempt began in this frame
        int level = 0;               // the level being played or about to be
    };

    /// Call after every frame. A row the new attempt's start completes goes to `closed`.
    Seen Observe(Platform::Engine& engine, GameScene& game, std::optional<AttemptRow>& closed);
    /// The ended attempt whose break is still going on, completed with what the game holds now; empty
    /// when no attempt has ended since the last one was closed.
    std::optional<AttemptRow> Close(GameScene& game);

    int AttemptsEnded() const { return ended; }
    int LevelsWon() const { return won; }

private:
    void Finish(GameScene& game, AttemptRow& row) const;
    void Killed(const ZombieKilledEvent&) { ++kills; }

    std::optional<AttemptRow> pending; // ended, its break not over yet
    bool playing = false;
    AttemptRow current;
    double startedAt = 0;
    std::int64_t lastGold = -1;
    std::int64_t earned = 0; // paid into the purse since the current (or pending) attempt started
    Platform::Connection killed;
    int kills = 0; // zombies killed since the current attempt started, the wave's and the boss's alike
    int ended = 0;
    int won = 0;
};

} // namespace Veltmoor::Tools
