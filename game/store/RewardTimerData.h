#pragma once
// A real-time countdown as saved: the boot clock's reading at the save and the seconds then left. The
// reward case and the daily VIP reward each keep one under their own file.
#include <cstdint>

namespace Veltmoor
{

class RewardTimerData
{
public:
    double LastTime() const { return lastTime; }
    float LastTimer() const { return lastTimer; }
    /// Whether a countdown was ever saved (a fresh install has none).
    bool IsUsed() const { return isUsed; }

    void SetLastTime(double newLastTime, float timer)
    {
        lastTime = newLastTime;
        lastTimer = timer;
        isUsed = true;
    }

    /// The seconds left at `now`: what was left at the save less the time since. A clock below the saved
    /// reading (the device rebooted) tells nothing of the time that passed, so it counts as none: a
    /// reboot never lengthens nor shortens a countdown.
    float TimerAt(std::int64_t now) const;

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("LastTime", self.lastTime);
        archive.Member("LastTimer", self.lastTimer);
        archive.Member("IsUsed", self.isUsed);
    }

private:
    double lastTime = 0;
    float lastTimer = 0;
    bool isUsed = false;
};

} // namespace Veltmoor
