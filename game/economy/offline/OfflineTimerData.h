#pragma once
// The saved record of time away: the boot-clock second at which the player was last seen leaving or going
// idle.
#include <cstdint>

namespace Veltmoor
{

class OfflineTimerData
{
public:
    std::int64_t LastTime() const { return lastTime; }
    bool IsUsed() const { return isUsed; }
    void SetLastTime(std::int64_t newLastTime)
    {
        lastTime = newLastTime;
        isUsed = true;
    }

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("LastTime", self.lastTime);
        archive.Member("IsUsed", self.isUsed);
    }

private:
    std::int64_t lastTime = 0;
    bool isUsed = false; // false while no leaving moment was ever saved
};

} // namespace Veltmoor
