#pragma once
// Tuning every enemy shares: walking speed and the hit flash.
#include "platform/core/Color.h"

namespace Veltmoor
{

class SettingsReader;

class EnemySettings
{
public:
    EnemySettings() = default;
    EnemySettings(float moveSpeed, float effectTime, float delayBetweenEffects, Platform::Color effectColor)
        : moveSpeed(moveSpeed), effectTime(effectTime), delayBetweenEffects(delayBetweenEffects),
          effectColor(effectColor)
    {
    }
    virtual ~EnemySettings() = default;

    /// World units per second.
    float MoveSpeed() const { return moveSpeed; }
    /// Seconds a hit flash lasts.
    float EffectTime() const { return effectTime; }
    /// Seconds after a flash during which hits do not flash again.
    float DelayBetweenEffects() const { return delayBetweenEffects; }
    Platform::Color EffectColor() const { return effectColor; }

protected:
    /// Reads the shared fields; throws ConfigurationError naming a missing or negative one.
    void ReadEnemy(const SettingsReader& reader);

private:
    float moveSpeed = 0.0f;
    float effectTime = 0.0f;
    float delayBetweenEffects = 0.0f;
    Platform::Color effectColor = Platform::Color::White();
};

} // namespace Veltmoor
