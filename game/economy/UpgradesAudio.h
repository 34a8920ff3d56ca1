#pragma once
// Purchase sounds that climb with a quick series of purchases: each purchase plays the next clip of the
// list (the last one repeats), and a pause of timeToResetEffect seconds starts the series over.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <vector>

namespace Veltmoor
{

class Upgrades;
class UpgradesViewSettings;

namespace Platform
{
class AudioClip;
}

class UpgradesAudio final : public Platform::Component
{
public:
    /// Injection method; both must outlive this component. The clips are found by name in the scene's
    /// audio system; a name it does not hold throws ConfigurationError naming it.
    void Construct(Upgrades& upgrades, const UpgradesViewSettings& settings);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &UpgradesAudio::Construct); }

    void Update() override;
    int ClipIndex() const { return clipIndex; }

private:
    void Play();

    std::vector<const Platform::AudioClip*> upgradeClips;
    float timeToResetEffect = 1;
    int clipIndex = 0;
    float resetTimer = -1; // below 0: no reset pending
    Platform::Connection upgraded;
};

} // namespace Veltmoor
