#pragma once
// The music and sound switches of the settings menu: each flips its setting through the audio manager and
// shows the state it leaves.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"

#include <array>

namespace Veltmoor
{

class AudioManager;

namespace Platform
{
class AudioClip;
class Toggle;
} // namespace Platform

class AudioManagerView final : public Platform::Component
{
public:
    /// Editor references; the manager and the switches must outlive this component.
    void SetParts(AudioManager& audioManager, Platform::Toggle& musicButton, Platform::Toggle& soundsButton);

    /// Clicks of a switch turned on and off (either may be nullptr).
    void SetSounds(const Platform::AudioClip* on, const Platform::AudioClip* off)
    {
        onSound = on;
        offSound = off;
    }

    void Start() override { Refresh(); }
    void OnDestroy() override;

private:
    void ChangeMusic(bool on);
    void ChangeSounds(bool on);
    void Refresh();
    void Click(bool on) const;

    const Platform::AudioClip* onSound = nullptr;
    const Platform::AudioClip* offSound = nullptr;

    AudioManager* audioManager = nullptr;
    Platform::Toggle* musicButton = nullptr;
    Platform::Toggle* soundsButton = nullptr;
    std::array<Platform::Connection, 2> changed;
};

} // namespace Veltmoor
