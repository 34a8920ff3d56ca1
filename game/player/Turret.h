#pragma once
// A turret object, one template per turret skin. Its root carries this, the GraphicHolder with the hit
// box, and the skin's TurretAnimations; the muzzle sits at the tip of the barrel, where shells and the
// muzzle flash start.
#include "platform/scene/Component.h"

namespace Veltmoor
{

class GraphicHolder;
class TurretAnimations;

class Turret final : public Platform::Component
{
public:
    /// Editor references, given by the template: all lie in this object's tree and live as long as it.
    void SetParts(::Veltmoor::GraphicHolder& graphicHolder, ::Veltmoor::TurretAnimations& turretAnimations,
                  Platform::Transform& shootPoint);

    ::Veltmoor::GraphicHolder& GraphicHolder() const { return *graphicHolder; }
    ::Veltmoor::TurretAnimations& TurretAnimations() const { return *turretAnimations; }
    /// The muzzle: a volley leaves from here, straight up.
    Platform::Transform& ShootPoint() const { return *shootPoint; }

private:
    ::Veltmoor::GraphicHolder* graphicHolder = nullptr;
    ::Veltmoor::TurretAnimations* turretAnimations = nullptr;
    Platform::Transform* shootPoint = nullptr;
};

} // namespace Veltmoor
