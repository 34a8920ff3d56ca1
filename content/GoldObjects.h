#pragma once
// The scene's pools of coins and of their floating labels, and where the installers find them.
namespace Veltmoor
{

class DenominationPool;
class GoldPool;

namespace Platform
{
class Scene;
}

class GoldObjects
{
public:
    /// Coins parked at start, and the most a pool keeps; a busy level has a few dozen on the field.
    static constexpr int PooledCoins = 24;
    static constexpr int MaxPooledCoins = 96;
    static constexpr int PooledLabels = 8;
    static constexpr int MaxPooledLabels = 32;

    /// Adds both pools to the scene being built, filled from the coin and label templates.
    static void Build(Platform::Scene& scene);
    static ::Veltmoor::GoldPool* GoldPool(const Platform::Scene& scene);
    static ::Veltmoor::DenominationPool* DenominationPool(const Platform::Scene& scene);
};

} // namespace Veltmoor
