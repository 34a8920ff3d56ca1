/*
 * Steps through a list of clips as purchases follow one another, and returns to the first after a
 * pause. Construct resolves the names once, Play sends the current clip over the events bus and
 * restarts the timer, and Update runs the timer out.
 */
#include "game/economy/UpgradesAudio.h"

#include "game/economy/Upgrades.h"
#include "game/economy/UpgradesViewSettings.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <string>

namespace Veltmoor
{

void UpgradesAudio::Construct(Upgrades& upgrades, const UpgradesViewSettings& settings)
{
    upgraded = upgrades.OnUpgradeChanged().Connect<&UpgradesAudio::Play>(this);
    timeToResetEffect = settings.timeToResetEffect;
    upgradeClips.clear();
    const Platform::AudioSystem* audio = GetScene().GetSystem<Platform::AudioSystem>();
    for (const std::string& name : settings.upgradeClips)
    {
        // Without an audio system each name yields a null clip, so the list keeps its length and
        // the index still advances.
        const Platform::AudioClip* clip = audio ? audio->Clips().Find(name) : nullptr;
        if (audio && !clip)
            throw ConfigurationError(std::string(UpgradesViewSettings::AssetName) +
                                     ".json: audio.upgradeClips names the clip '" + name +
                                     "', which the game's sound set does not hold");
        upgradeClips.push_back(clip);
    }
}

void UpgradesAudio::Play()
{
    if (upgradeClips.empty()) return;
    if (EventsBus* bus = EventsBus::Instance())
        bus->Notify(PlaySoundEvent(upgradeClips[static_cast<std::size_t>(clipIndex)]));
    // With three clips, four quick purchases play 0, 1, 2 and 2.
    clipIndex = std::min(clipIndex + 1, static_cast<int>(upgradeClips.size()) - 1);
    resetTimer = 0;
}

void UpgradesAudio::Update()
{
    if (resetTimer < 0) return;
    // Unscaled time lets the pause run out even while the game's clock is stopped.
    resetTimer += GetScene().GetTime().UnscaledDeltaTime();
    if (resetTimer < timeToResetEffect) return;
    resetTimer = -1;
    clipIndex = 0;
}

} // namespace Veltmoor
