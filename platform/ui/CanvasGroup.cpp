/*
 * Folds every enabled group on an object and its ancestors into one effect, starting from full
 * alpha with both flags on. Each setter returns early when its value stays the same and otherwise
 * notes a structure change on the scene.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Platform
{

CanvasGroup::Effect CanvasGroup::EffectAt(const GameObject& object)
{
    Effect effect;
    // Order doesn't matter: two nested groups at alpha 0.5 give 0.25 either way round.
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        t->GetGameObject().ForEachComponent<CanvasGroup>([&](const CanvasGroup& group)
                                                         { group.Apply(effect); });
    return effect;
}

void CanvasGroup::SetAlpha(float alpha)
{
    alpha = Mathf::Clamp01(alpha);
    if (alpha == alpha_) return;
    alpha_ = alpha;
    // The UI's element list holds what the groups add up to.
    GetScene().NoteStructureChange();
}

void CanvasGroup::SetInteractable(bool interactable)
{
    if (interactable == interactable_) return;
    interactable_ = interactable;
    GetScene().NoteStructureChange();
}

void CanvasGroup::SetBlocksRaycasts(bool blocks)
{
    if (blocks == blocksRaycasts_) return;
    blocksRaycasts_ = blocks;
    GetScene().NoteStructureChange();
}

void CanvasGroup::Apply(Effect& effect) const
{
    if (!Enabled()) return;
    effect.alpha *= alpha_;
    // A flag can only go from true to false here, so an inner group cannot undo an outer one.
    effect.interactable = effect.interactable && interactable_;
    effect.blocksRaycasts = effect.blocksRaycasts && blocksRaycasts_;
}

} // namespace Veltmoor::Platform
