#pragma once
// Everything about a submitted item except its geometry: space, sort position, texture, blend, clip.
#include "platform/core/Rect.h"
#include "platform/render/BlendMode.h"
#include "platform/render/DrawSpace.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/TextureId.h"

namespace Veltmoor::Platform
{

struct DrawState
{
    DrawSpace space = DrawSpace::World;
    /// Sorting layer (see SortingLayer) and order inside it; both are clamped to -32768..32767.
    int layer = SortingLayer::Default;
    int order = 0;
    TextureId texture = NoTexture;
    BlendMode blend = BlendMode::Normal;
    /// When set, only pixels inside `clip` (game-viewport pixels, y down) are touched.
    bool clipped = false;
    Rect clip;

    static DrawState World(int layer = SortingLayer::Default, int order = 0)
    {
        DrawState s;
        s.layer = layer;
        s.order = order;
        return s;
    }
    static DrawState Screen(int layer = 0, int order = 0)
    {
        DrawState s;
        s.space = DrawSpace::Screen;
        s.layer = layer;
        s.order = order;
        return s;
    }
    DrawState WithTexture(TextureId id) const
    {
        DrawState s = *this;
        s.texture = id;
        return s;
    }
    DrawState WithBlend(BlendMode mode) const
    {
        DrawState s = *this;
        s.blend = mode;
        return s;
    }
    DrawState WithClip(Rect rect) const
    {
        DrawState s = *this;
        s.clipped = true;
        s.clip = rect;
        return s;
    }
};

} // namespace Veltmoor::Platform
