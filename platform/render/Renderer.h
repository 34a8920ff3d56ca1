#pragma once
// Base of the components that draw in the world: a material, a sorting layer and order, a visible
// flag. While active and enabled it is registered with the scene's RenderSystem, which asks it to
// Submit its geometry once per frame. Subclasses that override OnEnable/OnDisable call these first.
#include "platform/render/Affine2.h"
#include "platform/render/BlendMode.h"
#include "platform/render/DrawState.h"
#include "platform/render/Material.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace Veltmoor::Platform
{

class RenderSystem;

class Renderer : public Component
{
public:
    Material material;
    int sortingLayer = SortingLayer::Default;
    int orderInLayer = 0;
    bool visible = true;
    BlendMode blend = BlendMode::Normal;

    /// Adds this renderer's geometry to the frame. Called by the RenderSystem only while the renderer is
    /// active, enabled and visible.
    virtual void Submit(RenderSystem& system) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The render system this renderer is registered with, or nullptr (none in the scene, or disabled).
    RenderSystem* System() const { return system_; }
    /// Makes now the silhouette that emission (a hit flash) draws the material's texture through, so the
    /// first flash in play costs no image work. Needs the scene's render system; does nothing without.
    void PrepareEmission() const;

protected:
    /// Local to world: the transform's world position, z angle and lossy scale.
    Affine2 WorldMatrix() const;
    /// World-space state with this renderer's layer, order, blend and `texture`.
    DrawState StateFor(TextureId texture) const;
    /// When the material emits, draws the item just submitted again as additive light in the emission
    /// colour (through the texture's silhouette, so only its visible pixels light up).
    void SubmitEmission(RenderSystem& system, TextureId texture) const;

private:
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;
    int slot_ = -1;
    mutable Affine2 world_;
    mutable std::uint32_t worldVersion_ = 0; // versions count from 1: none matches at first
};

} // namespace Veltmoor::Platform
