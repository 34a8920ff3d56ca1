/*
 * Ties a scene component to the render system: enabling registers it, disabling or destroying
 * takes it out, and `system_`, which RenderSystem sets and clears, records the link. The rest are
 * helpers for a subclass's Submit: a cached world matrix, the draw state, and the extra additive
 * pass for emission.
 */
#include "platform/render/Renderer.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Platform
{

void Renderer::OnEnable()
{
    if (system_) return;
    if (RenderSystem* system = GetScene().GetSystem<RenderSystem>()) system->Register(*this);
}

void Renderer::OnDisable()
{
    if (system_) system_->Unregister(*this);
}

void Renderer::OnDestroy()
{
    // After an OnDisable `system_` is already null, so a renderer is not removed twice.
    if (system_) system_->Unregister(*this);
}

Affine2 Renderer::WorldMatrix() const
{
    // Most renderers stand still from one frame to the next: their matrix (a sine and a cosine) is
    // kept while the transform's version holds.
    const Transform& t = GetTransform();
    if (t.Version() == worldVersion_) return world_;
    const Vector3 scale = t.LossyScale();
    world_ = Affine2::TRS(t.Position().XY(), t.Angle(), {scale.x, scale.y});
    worldVersion_ = t.Version();
    return world_;
}

DrawState Renderer::StateFor(TextureId texture) const
{
    DrawState s = DrawState::World(sortingLayer, orderInLayer);
    s.texture = texture;
    s.blend = blend;
    return s;
}

void Renderer::PrepareEmission() const
{
    // Falls back to the scene's system so this also works before the renderer is enabled. The
    // returned id is dropped; the call matters for making the silhouette early.
    RenderSystem* system = system_ ? system_ : GetScene().GetSystem<RenderSystem>();
    if (system) system->Textures().SilhouetteOf(material.mainTexture);
}

void Renderer::SubmitEmission(RenderSystem& system, TextureId texture) const
{
    if (!material.Emits()) return;
    DrawState s = StateFor(system.Textures().SilhouetteOf(texture));
    s.blend = BlendMode::Additive;
    // Repeats the latest item in the draw list, so call this directly after submitting the
    // geometry; anything submitted in between would be lit up instead.
    system.Draws().RepeatLast(s, material.emission);
}

} // namespace Veltmoor::Platform
