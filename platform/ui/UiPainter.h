#pragma once
// Turns an element's shapes, given in its local units (y up), into clipped screen-space triangles:
// applies the image fill, maps to the screen, clips to the mask rectangle and multiplies the group alpha.
// A painter is set up for one element at a time by the UI system.
#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/render/TextureId.h"
#include "platform/ui/ImageFill.h"
#include "platform/ui/Polygon.h"
#include "platform/ui/UiMesh.h"

#include <array>
#include <cstddef>

namespace Veltmoor::Platform
{

class FontLibrary;
class TextPainter;

class UiPainter
{
public:
    /// Most points one clipped polygon can have: a full shape plus the points its clipping adds.
    static constexpr std::size_t MaxPoints = Polygon::Capacity + 16;

    /// Affine map from local units to screen pixels.
    struct Space
    {
        Vector2 origin;
        Vector2 axisX{1, 0};
        Vector2 axisY{0, -1};
        Vector2 Apply(Vector2 p) const { return origin + axisX * p.x + axisY * p.y; }
        /// Screen pixels per local unit (geometric mean of the two axes).
        float PixelsPerUnit() const;
    };
    /// Maps local positions to texture coordinates: `local` is where the whole texture region `uv` lies.
    struct UvMap
    {
        Rect local;
        Rect uv{0, 0, 1, 1}; // texture space, v down
        Vector2 At(Vector2 p) const;
    };

    /// Writes into `mesh`, which is not owned and must outlive the painter (or the next SetTarget).
    explicit UiPainter(UiMesh& mesh) : mesh_(&mesh) {}

    /// Where the triangles go from now on; not owned.
    void SetTarget(UiMesh& mesh) { mesh_ = &mesh; }

    /// Starts an element: its local→screen map, the colour every vertex is multiplied by (group alpha),
    /// and the screen rectangle to clip to (nullptr: none).
    void Begin(const Space& space, Color multiply, const Rect* screenClip);
    /// Clips what follows to `fill` within `rect` (local units); a full fill clips nothing.
    void SetFill(const ImageFill& fill, Rect rect);
    void ClearFill() { pieceCount_ = 0; }

    const Space& GetSpace() const { return space_; }
    /// Local units that make one screen pixel, for anti-aliasing fringes and corner detail.
    float UnitsPerPixel() const;

    /// A flat or textured convex polygon.
    void Convex(const Polygon& local, Color color, TextureId texture = NoTexture, const UvMap* uv = nullptr);
    /// The same with the colour going from `bottom` at local height `yBottom` to `top` at `yTop`.
    void GradientConvex(const Polygon& local, Color top, Color bottom, float yBottom, float yTop,
                        TextureId texture = NoTexture, const UvMap* uv = nullptr);
    /// The band between two polygons with the same number of points (inner[i] faces outer[i]), with the
    /// colour going from `innerColor` to `outerColor`: borders, soft shadows, edge fringes.
    void Band(const Polygon& inner, const Polygon& outer, Color innerColor, Color outerColor);
    /// The fade to transparent just outside a polygon's edge, so edges do not look jagged.
    void EdgeFringe(const Polygon& local, Color color) { EdgeFringe(local, color, color, 0.0f, 0.0f); }
    /// The same for a gradient body (colours as in GradientConvex).
    void EdgeFringe(const Polygon& local, Color top, Color bottom, float yBottom, float yTop);
    /// Width of that fade in screen pixels (the backend's preference); at least 0.
    void SetFeatherPixels(float pixels) { featherPixels_ = pixels < 0 ? 0 : pixels; }
    float FeatherPixels() const { return featherPixels_; }
    /// A textured quad: corners counter-clockwise from the lower left, with their texture coordinates.
    void Quad(const std::array<Vector2, 4>& local, const std::array<Vector2, 4>& uv, Color color,
              TextureId texture);
    /// A textured quad already in screen pixels (glyphs placed on whole pixels): only the mask clip and
    /// the multiply colour apply, not the fill.
    void ScreenQuad(const std::array<Vector2, 4>& screen, const std::array<Vector2, 4>& uv, Color color,
                    TextureId texture);

    /// The fonts texts draw with and a measurer for best fit; nullptr when the UI runs without a
    /// renderer (texts then draw nothing). Not owned.
    void SetText(FontLibrary* fonts, TextPainter* measurer);
    FontLibrary* Fonts() const { return fonts_; }
    TextPainter* Measurer() const { return measurer_; }
    /// Screen pixels per unit of the canvas being painted, before any element's own scale (0: unknown),
    /// so a graphic can tell how much it is scaled, e.g. a text in a scale animation.
    void SetCanvasPixelsPerUnit(float pixels) { canvasPixelsPerUnit_ = pixels; }
    float CanvasPixelsPerUnit() const { return canvasPixelsPerUnit_; }

private:
    void Emit(UiVertex* points, std::size_t count, TextureId texture);
    void EmitScreen(UiVertex* points, std::size_t count, TextureId texture);

    UiMesh* mesh_;
    Space space_;
    Color multiply_ = Color::White();
    float featherPixels_ = 1.0f;
    FontLibrary* fonts_ = nullptr;
    TextPainter* measurer_ = nullptr;
    float canvasPixelsPerUnit_ = 0.0f;
    Rect clip_;
    bool clipping_ = false;
    std::array<ImageFill::Piece, 2> pieces_{};
    std::size_t pieceCount_ = 0;
    bool fillEmpty_ = false;
    // Scratch space for clipping, kept so drawing a shape allocates and initialises nothing.
    std::array<UiVertex, MaxPoints> input_{};
    std::array<UiVertex, MaxPoints> scratchA_{};
    std::array<UiVertex, MaxPoints> scratchB_{};
    std::array<UiVertex, MaxPoints> mapped_{};
};

} // namespace Veltmoor::Platform
