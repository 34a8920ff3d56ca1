#pragma once
// The missile of the missile strike: it flies straight up, halves a zombie's maximum health, opens a
// bonus box outright, passes a boss or the turret unharmed, and goes in every case.
#include "game/player/ShellOf.h"
#include "game/player/ShellSettings.h"

namespace Veltmoor
{

class MissileShell final : public ShellOf<ShellSettings>
{
public:
    void OnTriggerEnter(Platform::Collider& other) override;
};

} // namespace Veltmoor
