#pragma once
// The player's switches for music, sound effects and vibration; all on at first.

namespace Veltmoor
{

class SettingsData
{
public:
    bool IsMusicOn() const { return isMusicOn; }
    bool IsSoundsOn() const { return isSoundsOn; }
    bool IsHapticOn() const { return isHapticOn; }

    void FlipMusic() { isMusicOn = !isMusicOn; }
    void FlipSounds() { isSoundsOn = !isSoundsOn; }
    void FlipHaptic() { isHapticOn = !isHapticOn; }

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("IsMusicOn", self.isMusicOn);
        archive.Member("IsSoundsOn", self.isSoundsOn);
        archive.Member("IsHapticOn", self.isHapticOn);
    }

private:
    bool isMusicOn = true;
    bool isSoundsOn = true;
    bool isHapticOn = true;
};

} // namespace Veltmoor
