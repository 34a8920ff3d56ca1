/*
 * Parses the shake records in file order, rejecting negative counts and durations, and looks one
 * up by zombie size.
 */
#include "game/presentation/EnvironmentShakerSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

EnvironmentShakerSettings EnvironmentShakerSettings::Read(const SettingsReader& reader)
{
    std::vector<ShakeData> data;
    for (const SettingsReader& element : reader.Elements("shakeData"))
    {
        ShakeData d;
        d.zombieSizeType = element.GetEnum("zombieSizeType", ZombieSizeType::Size1, ZombieSizeType::Size4);
        const SettingsReader direction = element.Child("direction");
        d.direction = {direction.GetFloat("x"), direction.GetFloat("y"), direction.GetFloat("z")};
        d.shakeForce = element.GetInt("shakeForce");
        if (d.shakeForce < 0) element.Fail("shakeForce", "must be 0 or more");
        d.shakeDuration = element.GetFloat("shakeDuration");
        // Written as a negated comparison so that NaN is refused too: NaN >= 0 is false, while a
        // plain test for < 0 would let it through.
        if (!(d.shakeDuration >= 0)) element.Fail("shakeDuration", "must be 0 or more seconds");
        data.push_back(d);
    }
    return EnvironmentShakerSettings(std::move(data));
}

EnvironmentShakerSettings::ShakeData EnvironmentShakerSettings::For(ZombieSizeType size) const
{
    // Read does not refuse a repeated size; with two records for Size2, the later one is never
    // returned.
    for (const ShakeData& d : shakeData)
        if (d.zombieSizeType == size) return d;
    // The zero duration makes EnvironmentShaker start no tween for this size.
    return ShakeData{size, {0, 0, 0}, 0, 0};
}

} // namespace Veltmoor
