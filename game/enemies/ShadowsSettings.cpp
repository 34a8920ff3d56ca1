/*
 * Validates the shadow fade settings and turns a height into a sprite alpha.
 */
#include "game/enemies/ShadowsSettings.h"

#include "game/foundation/SettingsReader.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor
{

ShadowsSettings ShadowsSettings::Read(const SettingsReader& reader)
{
    const float minDistance = reader.GetFloat("minDistance");
    const float maxOpacity = reader.GetFloat("maxOpacity");
    // Written as a negated comparison so that NaN is refused too.
    if (!(minDistance > 0.0f)) reader.Fail("minDistance", "must be greater than 0");
    if (!(maxOpacity >= 0.0f && maxOpacity <= 255.0f)) reader.Fail("maxOpacity", "must lie in 0…255");
    return ShadowsSettings(minDistance, maxOpacity);
}

float ShadowsSettings::AlphaAt(float height) const
{
    if (!(minDistance > 0.0f)) return 0.0f;
    // With minDistance 2, maxOpacity 127.5 and height 0.5 this gives 127.5 * 0.75 / 255 = 0.375.
    // The sign of height is ignored, as Shadows passes ground minus body, which is negative above
    // the ground.
    const float alpha = maxOpacity * ((minDistance - std::fabs(height)) / minDistance) / 255.0f;
    return std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 0.0f;
}

} // namespace Veltmoor
