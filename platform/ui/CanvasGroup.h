#pragma once
// Fades, locks or lets touches through a whole UI subtree at once: alpha multiplies down the hierarchy,
// and a group that is not interactable (or does not block raycasts) makes every element below it so.
#include "platform/ui/UiPart.h"

namespace Veltmoor::Platform
{

class GameObject;

class CanvasGroup final : public UiPart
{
public:
    CanvasGroup() : UiPart(Kind::CanvasGroup) {}
    /// What all enabled groups on an object and its ancestors add up to.
    struct Effect
    {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    /// Walks from `object` to the root.
    static Effect EffectAt(const GameObject& object);

    float Alpha() const { return alpha_; }
    /// Clamped to 0..1. A group at alpha 0 still catches touches unless it stops blocking raycasts.
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    /// Buttons and toggles below a non-interactable group still catch touches but do not react.
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    /// Elements below a group that does not block raycasts are invisible to touches: a press passes
    /// through to whatever lies behind (or to the playfield).
    void SetBlocksRaycasts(bool blocks);

    /// Combines this group into `effect` (when enabled).
    void Apply(Effect& effect) const;

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

} // namespace Veltmoor::Platform
