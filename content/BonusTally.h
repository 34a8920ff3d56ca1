#pragma once
// The bonus counts of a whole run: a scene reload builds the bonus holders anew, so the counts of every
// load that ended are kept here and the current load's are added on reading.
#include "game/foundation/BonusType.h"
#include "platform/core/Connection.h"

#include <array>

namespace Veltmoor
{

namespace Platform
{
class Scene;
}

class SceneContext;

class BonusTally
{
public:
    struct Counts
    {
        int boxesSpawned = 0;
        int boxesBroken = 0;
        std::array<int, BonusTypeNames.size()> collected{};
    };

    /// Both must outlive the tally; it must be made after `context`, so it reads a load's holders after
    /// their disposal (their counts stay).
    BonusTally(Platform::Scene& scene, const SceneContext& context);

    /// The ended loads and the current one together.
    Counts Total() const;

private:
    Counts Current() const;
    void Unloading();

    const SceneContext& context;
    Counts ended;
    Platform::Connection unloading;
};

} // namespace Veltmoor
