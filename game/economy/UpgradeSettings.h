#pragma once
// One track's settings: its title's text id, the suffix after its value, and the colours of the upgrade
// panel while it is selected (mainColor) and of its tab while it is locked.
#include "game/economy/UpgradeType.h"
#include "platform/core/Color.h"

#include <string>

namespace Veltmoor
{

class SettingsReader;

class UpgradeSettings
{
public:
    /// Reads one track's object; colours are "#RRGGBB" or "#RRGGBBAA". Throws ConfigurationError naming
    /// the field that is missing or mistyped.
    static UpgradeSettings Read(const SettingsReader& reader);

    UpgradeType upgradeType = UpgradeType::BulletsPerSecond;
    std::string id;
    std::string prefix;
    Platform::Color mainColor = Platform::Color::White();
    Platform::Color disabledSelectButtonColor = Platform::Color::White();
};

} // namespace Veltmoor
