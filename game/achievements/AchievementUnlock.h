#pragma once
// What a completed stage unlocks, as the achievement windows show it: the stage, and the picture of the
// prize. The cosmetics say which prize belongs to which stage (IAchievementUnlocks).
#include "platform/render/TextureId.h"

namespace Veltmoor::Achievements
{

class Achievement;

struct AchievementUnlock
{
    const Achievement* achievement = nullptr;
    int stage = 0;
    Platform::TextureId icon = Platform::NoTexture;
};

} // namespace Veltmoor::Achievements
