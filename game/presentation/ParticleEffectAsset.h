#pragma once
// An effect template as settings name it: the template's name and the pool type its root declares, so a
// service can look in the pool before it builds a copy.
#include "game/presentation/ParticleEffectType.h"

#include <string>

namespace Veltmoor
{

struct ParticleEffectAsset
{
    std::string templateName;
    ParticleEffectType type = ParticleEffectType::HitZombie;
};

} // namespace Veltmoor
