/*
 * Shifts two scene objects up or down together by an offset from the settings, starting from
 * wherever they are now. Show and Hide differ only in the offset they hand to MoveBy, and do
 * nothing until the settings are injected.
 */
#include "game/level/flow/PlayWinElementsTween.h"

#include "game/level/flow/PlayWinElementsTweenSettings.h"
#include "platform/core/Mathf.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace Veltmoor
{

void PlayWinElementsTween::SetParts(Platform::Transform& player, Platform::Transform& foreground)
{
    this->player = &player;
    this->foreground = &foreground;
    startPlayerY = player.Position().y;
    startForegroundY = foreground.Position().y;
}

void PlayWinElementsTween::Construct(const PlayWinElementsTweenSettings& settings)
{
    this->settings = &settings;
}

void PlayWinElementsTween::Show(float delay)
{
    if (settings) MoveBy(settings->OffsetUp(), delay);
}

void PlayWinElementsTween::Hide(float delay)
{
    if (settings) MoveBy(settings->OffsetDown(), delay);
}

void PlayWinElementsTween::MoveBy(float offset, float delay)
{
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    if (!tweens || !player || !foreground) return;
    // The targets are worked out from the present heights, so the old moves are stopped first.
    playerMove.Kill();
    foregroundMove.Kill();
    auto clampY = [this](float y, float start)
    {
        const float lowered = start + settings->OffsetDown();
        // The bounds are sorted because the lowered height may lie on either side of the start.
        // With a start of 2 and an offset of -1 the range is 1 to 2, so a second Hide aims for 0
        // and is held at 1.
        return std::clamp(y, std::min(lowered, start), std::max(lowered, start));
    };
    const float playerY = clampY(player->Position().y + offset, startPlayerY);
    const float foregroundY = clampY(foreground->Position().y + offset, startForegroundY);
    playerMove = tweens->MoveY(*player, playerY, settings->Duration()).SetDelay(delay);
    foregroundMove = tweens->MoveY(*foreground, foregroundY, settings->Duration()).SetDelay(delay);
}

} // namespace Veltmoor
