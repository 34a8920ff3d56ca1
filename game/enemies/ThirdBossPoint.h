#pragma once
// One stop of the third boss's back-and-forth chain: where it is, on which side of the screen, and which
// volleys the boss may throw while it heads there.
#include "game/enemies/BossSide.h"
#include "platform/core/Vector2.h"

namespace Veltmoor
{

struct ThirdBossPoint
{
    Platform::Vector2 pointPosition;
    BossSide side = BossSide::DownMiddle;
    bool volleyZombieAvailable = false;
    bool volleyShellsAvailable = false;
};

} // namespace Veltmoor
