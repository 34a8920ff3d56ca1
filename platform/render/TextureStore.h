#pragma once
// Holds every texture as a CPU image under an id; backends upload an image the first time it is drawn
// and again after it changed. The built-in procedural textures exist from construction on.
#include "platform/render/Image.h"
#include "platform/render/TextureId.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Veltmoor::Platform
{

class TextureStore
{
public:
    TextureStore();

    /// Stores `image` and returns its new id. A non-empty `name` makes it findable by FindByName
    /// (a later texture of the same name takes the name over). An empty image is refused (returns NoTexture).
    TextureId Add(Image image, std::string name = {});
    /// Replaces the image behind `id` (it is uploaded again); false for an unknown id or an empty image.
    bool Replace(TextureId id, Image image);

    /// The image behind `id`, or nullptr for NoTexture and unknown ids. The store keeps ownership; the
    /// pointer stays valid for the store's life. Call MarkChanged on a changed image.
    const Image* Find(TextureId id) const;
    Image* FindMutable(TextureId id);
    TextureId FindByName(std::string_view name) const;
    std::size_t Count() const { return images_.size(); }

    /// A white copy of `id` keeping only its alpha (made once, then cached): what emission and flashes
    /// draw, so a tinted or coloured texture flashes in exactly the emission colour.
    TextureId SilhouetteOf(TextureId id);

    // Built-in textures.
    TextureId White() const { return white_; }
    TextureId Glow() const { return glow_; }
    TextureId SoftDisc() const { return softDisc_; }
    /// White at the top fading to transparent at the bottom.
    TextureId Fade() const { return fade_; }
    TextureId Noise() const { return noise_; }
    TextureId Stripes() const { return stripes_; }
    TextureId Dots() const { return dots_; }

private:
    std::vector<std::unique_ptr<Image>> images_; // id - 1 indexes; images never move
    std::unordered_map<std::string, TextureId> names_;
    struct Silhouette
    {
        TextureId id;
        std::uint32_t sourceVersion; // remade when the source changes
    };
    std::unordered_map<TextureId, Silhouette> silhouettes_;
    TextureId white_ = NoTexture, glow_ = NoTexture, softDisc_ = NoTexture, fade_ = NoTexture;
    TextureId noise_ = NoTexture, stripes_ = NoTexture, dots_ = NoTexture;
};

} // namespace Veltmoor::Platform
