#include "platform/ui/CanvasGroup.h"

#include "platform/core/Mathf.h"
#include "platform/scene/GameObject.h"

namespace Veltmoor::Platform
{

CanvasGroup::Effect CanvasGroup::EffectAt(const GameObject& object)
{
    Effect effect;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        for (const auto& c : t->GetGameObject().Components())
            if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) group->Apply(effect);
    return effect;
}

void CanvasGroup::SetAlpha(float alpha)
{
    alpha_ = Mathf::Clamp01(alpha);
}

void CanvasGroup::Apply(Effect& effect) const
{
    if (!Enabled()) return;
    effect.alpha *= alpha_;
    effect.interactable = effect.interactable && interactable_;
    effect.blocksRaycasts = effect.blocksRaycasts && blocksRaycasts_;
}

} // namespace Veltmoor::Platform
