/*
 * Keeps the template's parts as pointers; the getters dereference them, so SetParts must run
 * before any is called.
 */
#include "game/player/Turret.h"

namespace Veltmoor
{

void Turret::SetParts(::Veltmoor::GraphicHolder& graphicHolder,
                      ::Veltmoor::TurretAnimations& turretAnimations, Platform::Transform& shootPoint)
{
    this->graphicHolder = &graphicHolder;
    this->turretAnimations = &turretAnimations;
    this->shootPoint = &shootPoint;
}

} // namespace Veltmoor
