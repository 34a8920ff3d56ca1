#pragma once
// The four upgrade tracks; saves store them as these numbers.
namespace Veltmoor
{

enum class UpgradeType : int
{
    BulletsPerSecond = 0,
    Firepower = 1,
    GoldDrop = 2,
    OfflineRevenue = 3,
};

/// The track's name as the state dump and messages write it ("BulletsPerSecond", …).
constexpr const char* NameOf(UpgradeType type)
{
    switch (type)
    {
    case UpgradeType::BulletsPerSecond:
        return "BulletsPerSecond";
    case UpgradeType::Firepower:
        return "Firepower";
    case UpgradeType::GoldDrop:
        return "GoldDrop";
    case UpgradeType::OfflineRevenue:
        return "OfflineRevenue";
    }
    return "Unknown";
}

} // namespace Veltmoor
