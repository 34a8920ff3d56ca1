#pragma once
// Owns the pickups: makes one where a box broke, forgets and destroys it when taken, and clears every
// pickup still falling when the level ends (those grant nothing). Counts what was taken, by kind.
#include "game/foundation/BonusType.h"
#include "platform/core/Connection.h"
#include "platform/core/Vector3.h"
#include "platform/di/IDisposable.h"
#include "platform/scene/Handle.h"

#include <array>
#include <tuple>
#include <vector>

namespace Veltmoor
{

namespace Platform
{
class Scene;
}

class BonusFactory;
class BonusView;
class Level;

class BonusesHolder final : public Platform::IDisposable
{
public:
    using Dependencies = std::tuple<Level&, BonusFactory&, Platform::Scene&>;
    /// Everything given must outlive the holder.
    BonusesHolder(Level& level, BonusFactory& bonusFactory, Platform::Scene& scene);

    /// A pickup drawn by the factory at `spawnPosition`, or nothing when the factory gives none.
    void SpawnBonus(Platform::Vector3 spawnPosition);

    std::size_t LiveCount() const { return bonusViews.size(); }
    /// Pickups taken since start-up, of one kind.
    int Collected(BonusType type) const { return collected[static_cast<std::size_t>(type)]; }

    void Dispose() override { Clear(); }

private:
    struct Entry
    {
        Platform::Handle<BonusView> view;
        Platform::Connection killed;
    };

    void Taken(BonusView& view);
    void Clear();

    BonusFactory& bonusFactory;
    Platform::Scene& scene;
    std::vector<Entry> bonusViews;
    std::array<int, 8> collected{};
    Platform::Connection levelEnded;
};

} // namespace Veltmoor
