#pragma once
// Asks for a one-shot sound.

namespace Veltmoor
{

namespace Platform
{
class AudioClip;
}

class PlaySoundEvent
{
public:
    explicit PlaySoundEvent(const Platform::AudioClip* audioClip) : audioClip(audioClip) {}

    const Platform::AudioClip* AudioClip() const { return audioClip; }

private:
    const Platform::AudioClip* audioClip;
};

} // namespace Veltmoor
