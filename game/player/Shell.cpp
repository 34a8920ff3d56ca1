/*
 * Stores a shell's parts and retires it at the end of a flight.
 */
#include "game/player/Shell.h"

#include "platform/scene/GameObject.h"

namespace Veltmoor
{

void Shell::SetParts(Platform::BoxCollider& boxCollider, Platform::SpriteRenderer& spriteRenderer)
{
    this->boxCollider = &boxCollider;
    this->spriteRenderer = &spriteRenderer;
}

void Shell::Disable()
{
    GetGameObject().SetActive(false);
    // Raised last, so the owner receives a shell that is already inactive.
    onHid.Invoke(*this);
}

} // namespace Veltmoor
