#include "content/TapToStart.h"

#include "game/enemies/BossAttackView.h"
#include "game/level/Level.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace Veltmoor
{

void TapToStart::Build(Platform::Scene& scene)
{
    scene.CreateObject("Tap To Start").AddComponent<TapToStart>();
}

void TapToStart::Construct(Level& level, BossAttackView& reward)
{
    this->level = &level;
    heldThroughEnd.reserve(10);
    reseted = level.OnLevelReseted().Connect<&TapToStart::Rearm>(this);
    ended = level.OnLevelEnded().Connect<&TapToStart::Ended>(this);
    rewarding = level.OnRewarding().Connect<&TapToStart::Rewarded>(this);
    bossReward = reward.OnEnded().Connect<&TapToStart::BossRewardEnded>(this);
}

void TapToStart::Ended()
{
    armed = true;
    heldThroughEnd.clear();
    if (const Platform::Input* input = GetScene().GetSystem<Platform::Input>())
        for (const Platform::Finger& finger : input->Fingers())
            if (finger.IsDown()) heldThroughEnd.push_back(finger.id);
}

bool TapToStart::Tapped(const Platform::Input& input)
{
    bool tapped = false;
    for (const Platform::Finger& finger : input.Fingers())
    {
        if (finger.IsDown()) continue;
        const auto held = std::find(heldThroughEnd.begin(), heldThroughEnd.end(), finger.id);
        if (held != heldThroughEnd.end()) heldThroughEnd.erase(held);
        // On the lift, as a tap: a finger down and up within one frame is seen only as ended.
        else if (finger.phase == Platform::FingerPhase::Ended && !finger.overUi)
            tapped = true;
    }
    return tapped;
}

void TapToStart::Update()
{
    if (!level) return;
    // The win's reward screens, once they exist, end with this; until then they are over at once.
    if (rewarded && level->LevelState() == LevelState::Win && (bossRewardEnded || !level->IsBossLevel()))
    {
        rewarded = false;
        bossRewardEnded = false;
        level->SetWinStateLevel();
    }
    const Platform::Input* input = GetScene().GetSystem<Platform::Input>();
    if (!input || !Tapped(*input) || !armed) return;
    switch (level->LevelState())
    {
    case LevelState::Prepare:
        armed = false;
        level->StartLevel();
        break;
    case LevelState::Lose:
        level->ResetToDefault(); // rearms: the next tap starts the level again
        break;
    case LevelState::Win:
        armed = false;
        level->Restart();
        break;
    case LevelState::Game:
    case LevelState::Rewarding:
        break;
    }
}

} // namespace Veltmoor
