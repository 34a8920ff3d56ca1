#pragma once
// The triangles a graphic painted last, with everything they were painted from: its properties (as a
// revision the graphic bumps on each change), its rectangle, its place on the screen, its clip, its
// group alpha and the fonts. Most of the UI stands still most of the time, so the UI system repaints a
// graphic only when one of these differs and otherwise copies the kept triangles.
#include "platform/core/Rect.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/UiPainter.h"

#include <cmath>
#include <cstdint>

namespace Veltmoor::Platform
{

class FontLibrary;

class UiMeshCache
{
public:
    struct Key
    {
        std::uint32_t revision = 0;
        Rect rect;
        UiPainter::Space space;
        Rect clip;
        bool clipped = false;
        float alpha = 1.0f;
        float featherPixels = 1.0f;
        const FontLibrary* fonts = nullptr;
        bool operator==(const Key& o) const
        {
            return revision == o.revision && rect == o.rect && space.origin == o.space.origin &&
                   SameAxis(space.axisX, o.space.axisX) && SameAxis(space.axisY, o.space.axisY) &&
                   clipped == o.clipped && (!clipped || clip == o.clip) && alpha == o.alpha &&
                   featherPixels == o.featherPixels && fonts == o.fonts;
        }
        /// The axes are differences of screen positions, which carry the rounding of those positions: an
        /// element that only moves shows axes a few parts in a hundred thousand apart from frame to frame.
        /// Within a ten-thousandth (a hundredth of a pixel across a 100-pixel element) it is the same.
        static bool SameAxis(Vector2 a, Vector2 b)
        {
            const float tolerance = 1e-4f * (std::fabs(a.x) + std::fabs(a.y));
            return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
        }
    };

    /// Whether the kept triangles were painted from `key`.
    bool Holds(const Key& key) const { return valid_ && key_ == key; }
    /// Empties the kept triangles for a repaint from `key`; the mesh returned is where it goes. `stamp`
    /// names this painting: the UI system gives each one a number of its own, so a canvas whose
    /// graphics show the same stamps as last frame holds the same triangles.
    UiMesh& Repaint(const Key& key, std::uint64_t stamp)
    {
        key_ = key;
        valid_ = true;
        stamp_ = stamp;
        mesh_.Clear();
        return mesh_;
    }
    const UiMesh& Mesh() const { return mesh_; }
    std::uint64_t Stamp() const { return stamp_; }

private:
    Key key_;
    bool valid_ = false;
    std::uint64_t stamp_ = 0;
    UiMesh mesh_;
};

} // namespace Veltmoor::Platform
