#pragma once
// Where a zombie's health bar floats: its offset from the pelvis in units of the zombie's scale.
#include "platform/core/Vector3.h"

namespace Veltmoor
{

class SettingsReader;

class HealthBarSettings
{
public:
    static constexpr const char* AssetName = "HealthBarSettings";

    HealthBarSettings() = default;
    explicit HealthBarSettings(Platform::Vector3 offset) : offset(offset) {}

    /// Reads the asset; throws ConfigurationError naming the field that is missing or mistyped.
    static HealthBarSettings Read(const SettingsReader& reader);

    Platform::Vector3 Offset() const { return offset; }

private:
    Platform::Vector3 offset;
};

} // namespace Veltmoor
