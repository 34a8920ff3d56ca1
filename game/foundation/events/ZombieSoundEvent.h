#pragma once
// Asks for a zombie sound (kill, appearance, box break).

namespace Veltmoor
{

namespace Platform
{
class AudioClip;
}

class ZombieSoundEvent
{
public:
    explicit ZombieSoundEvent(const Platform::AudioClip* audioClip) : audioClip(audioClip) {}

    const Platform::AudioClip* AudioClip() const { return audioClip; }

private:
    const Platform::AudioClip* audioClip;
};

} // namespace Veltmoor
