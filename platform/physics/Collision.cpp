/*
 * Finds the other party's object through `collider`, which must not be null here.
 */
#include "platform/physics/Collision.h"

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace Veltmoor::Platform
{

GameObject& Collision::GetGameObject() const
{
    return collider->GetGameObject();
}

} // namespace Veltmoor::Platform
