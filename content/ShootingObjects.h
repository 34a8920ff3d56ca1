#pragma once
// The shooting's objects of the game scene: the pool of player shells, filled up front so the first
// volleys make nothing, and the pool of particle effects.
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

    /// Adds both pools to the scene being built; the shell template must be registered.
    static void Build(Platform::Scene& scene);
    /// The scene's pool of player shells, or nullptr.
    static ::Veltmoor::ShellsPool* ShellsPool(const Platform::Scene& scene);
};

} // namespace Veltmoor
