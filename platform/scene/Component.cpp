/*
 * Gives a component access to its object, scene and time, and handles switching it on and off and
 * running its routines. Everything is reached through gameObject_, which must be set before these
 * methods are used. Routines are kept by the scene, with this component passed as their owner.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace Veltmoor::Platform
{

Component::~Component() = default;

Transform& Component::GetTransform() const
{
    return gameObject_->GetTransform();
}
Scene& Component::GetScene() const
{
    return gameObject_->GetScene();
}
const Time& Component::GetTime() const
{
    return gameObject_->GetScene().GetTime();
}

bool Component::IsActiveAndEnabled() const
{
    return enabled_ && gameObject_->ActiveInHierarchy() && !destroying_;
}

void Component::SetEnabled(bool enabled)
{
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The scene is told of the change even when the object is not live yet; only waking and
    // disabling are held back below.
    gameObject_->scene_->NoteStructureChange(*gameObject_);
    if (!gameObject_->live_ || destroying_) return;
    Scene& scene = GetScene();
    if (enabled)
    {
        // Under an inactive object only the flag changes, and the component is not woken here.
        if (gameObject_->ActiveInHierarchy()) scene.Wake(*this);
    }
    else
    {
        scene.Disable(*this);
    }
}

RoutineId Component::StartRoutine(Routine routine)
{
    if (!IsActiveAndEnabled())
    {
        Log::Warning("StartRoutine refused: component on '", gameObject_->Name(),
                     "' is not active and enabled");
        // 0 tells the caller that no routine was started; the routine passed in is dropped.
        return 0;
    }
    return GetScene().Routines().Start(this, std::move(routine), GetTime().FrameCount());
}

void Component::StopRoutine(RoutineId id)
{
    GetScene().Routines().Stop(id);
}
void Component::StopAllRoutines()
{
    GetScene().Routines().StopAll(this);
}

} // namespace Veltmoor::Platform
