#pragma once
// The shooting's objects of the game scene: the pools of player shells and of particle effects, both
// filled up front so the first volleys and hits make nothing.
namespace Veltmoor
{

namespace Platform
{
class Scene;
}

class ShellsPool;

class ShootingObjects
{
public:
    /// Shells made at start; enough for ten volleys a second of four shells crossing the screen.
    static constexpr int PooledShells = 48;
    static constexpr int MaxPooledShells = 96;
    static constexpr int MaxEffectsOfEachType = 40;
    /// Effects made at start: what the bot's levels at the top fire rate play at once, with room to spare.
    static constexpr int PooledHitEffects = 24;
    static constexpr int PooledKillEffects = 16;
    static constexpr int PooledShootFlashes = 8;

    /// Adds both pools to the scene being built; the shell and effect templates must be registered.
    static void Build(Platform::Scene& scene);
    /// The scene's pool of player shells, or nullptr.
    static ::Veltmoor::ShellsPool* ShellsPool(const Platform::Scene& scene);
};

} // namespace Veltmoor
