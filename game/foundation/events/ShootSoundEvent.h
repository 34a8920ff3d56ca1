#pragma once
// Asks for the sound of one volley.

namespace Veltmoor
{

namespace Platform
{
class AudioClip;
}

class ShootSoundEvent
{
public:
    explicit ShootSoundEvent(const Platform::AudioClip* audioClip) : audioClip(audioClip) {}

    const Platform::AudioClip* AudioClip() const { return audioClip; }

private:
    const Platform::AudioClip* audioClip;
};

} // namespace Veltmoor
