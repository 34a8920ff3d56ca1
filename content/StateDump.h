#pragma once
// The game's state as one JSON object, for tests, designers and bots that drive a run headless (the app
// writes it at exit with --dump-state). Each section comes from one small function in StateDump.cpp that
// reads the game scene's services; a feature that wants its numbers in the dump adds its section there.
#include "platform/device/Status.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Veltmoor
{

class GameScene;

namespace Platform
{
class Engine;
}

class StateDump
{
public:
    /// The sections of the running (loaded) game scene of `engine`: frames, level, enemies, boss (null
    /// without a living boss), player, bodies, currencies, levelGold, upgrades, score (the run's),
    /// bestScore, frameProfile, language, screen.
    static nlohmann::json Build(Platform::Engine& engine, GameScene& game);
    /// Builds the dump and writes it to `file` atomically (the folder must exist).
    static Platform::Status Write(const std::filesystem::path& file, Platform::Engine& engine,
                                  GameScene& game);
};

} // namespace Veltmoor
