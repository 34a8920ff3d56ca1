#include "content/TapToStart.h"

#include "game/level/Level.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

void TapToStart::Build(Platform::Scene& scene)
{
    scene.CreateObject("Tap To Start").AddComponent<TapToStart>();
}

void TapToStart::Construct(Level& level)
{
    this->level = &level;
    reseted = level.OnLevelReseted().Connect<&TapToStart::Rearm>(this);
}

void TapToStart::Update()
{
    if (!armed || !level || level->LevelState() != LevelState::Prepare) return;
    const Platform::Input* input = GetScene().GetSystem<Platform::Input>();
    if (!input) return;
    for (const Platform::Finger& finger : input->Fingers())
        // On the lift, as a tap: a finger down and up within one frame is seen only as ended.
        if (finger.phase == Platform::FingerPhase::Ended && !finger.overUi)
        {
            armed = false;
            level->StartLevel();
            return;
        }
}

} // namespace Veltmoor
