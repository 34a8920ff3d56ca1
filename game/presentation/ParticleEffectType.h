#pragma once
// Which pool an effect object goes back to: every effect template carries one.
namespace Veltmoor
{

enum class ParticleEffectType : int
{
    HitZombie = 0,
    KillZombie = 1,
    ShootFlash = 2,
    Stars = 3,
    BossShellExplosion = 4,
};

inline constexpr int ParticleEffectTypeCount = 5;

} // namespace Veltmoor
