/*
 * Keeps images in a growing list where an id is the position plus one, so 0 stays free for
 * NoTexture. Add appends an image and may record a name, while Replace changes the image behind an
 * existing id. SilhouetteOf builds on both: it adds a white copy on first use and later refreshes
 * it under the same id when the source's version has moved on. The constructor fills in the
 * built-in textures through Add.
 */
#include "platform/render/TextureStore.h"

#include "platform/core/Log.h"
#include "platform/render/ProceduralTextures.h"

namespace Veltmoor::Platform
{

TextureStore::TextureStore()
{
    white_ = Add(ProceduralTextures::White(), "White");
    glow_ = Add(ProceduralTextures::Glow(128), "Glow");
    softDisc_ = Add(ProceduralTextures::SoftDisc(64), "SoftDisc");
    fade_ =
        Add(ProceduralTextures::VerticalGradient(Color::White(), Color::White().WithAlpha(0), 64), "Fade");
    noise_ = Add(ProceduralTextures::ValueNoise(128, 6, 4, 7, Color::Hex(0xB0B0B0), Color::White()), "Noise");
    stripes_ = Add(ProceduralTextures::Stripes(64, 4), "Stripes");
    dots_ = Add(ProceduralTextures::Dots(64, 4, 0.22f), "Dots");
    // These are white already: they are their own silhouettes.
    for (TextureId id : {white_, glow_, softDisc_, fade_})
        silhouettes_[id] = {id, 0};
}

TextureId TextureStore::Add(Image image, std::string name)
{
    if (image.Empty())
    {
        Log::Error("TextureStore::Add refused an empty image '", name, "'");
        return NoTexture;
    }
    images_.push_back(std::make_unique<Image>(std::move(image)));
    // Taken after the push, so the first image gets id 1.
    const auto id = static_cast<TextureId>(images_.size());
    // An unnamed texture is left out of the map, so looking up an empty name does not find it.
    if (!name.empty()) names_[std::move(name)] = id;
    return id;
}

bool TextureStore::Replace(TextureId id, Image image)
{
    Image* target = FindMutable(id);
    if (!target || image.Empty())
    {
        Log::Error("TextureStore::Replace refused: ", target ? "empty image" : "unknown texture id ", id);
        return false;
    }
    // Read before the assignment, which overwrites the version along with the pixels. The Image
    // object itself stays in place, so pointers handed out by Find remain valid.
    const std::uint32_t version = target->Version();
    *target = std::move(image);
    // The new image must read as changed even when it was built with an older version count.
    while (target->Version() <= version)
        target->MarkChanged();
    return true;
}

const Image* TextureStore::Find(TextureId id) const
{
    if (id == NoTexture || id > images_.size()) return nullptr;
    return images_[id - 1].get();
}

Image* TextureStore::FindMutable(TextureId id)
{
    if (id == NoTexture || id > images_.size()) return nullptr;
    return images_[id - 1].get();
}

TextureId TextureStore::FindByName(std::string_view name) const
{
    const auto it = names_.find(std::string(name));
    return it == names_.end() ? NoTexture : it->second;
}

TextureId TextureStore::SilhouetteOf(TextureId id)
{
    const Image* source = Find(id);
    // NoTexture draws as plain white, so white serves as its silhouette; unknown ids get the same.
    if (!source) return white_;
    const auto it = silhouettes_.find(id);
    if (it != silhouettes_.end() && (it->second.id == id || it->second.sourceVersion == source->Version()))
        return it->second.id;
    Image copy = *source;
    auto& bytes = copy.MutableBytes();
    // Steps over whole four-byte pixels, setting the three colour bytes and leaving the fourth,
    // alpha, untouched.
    for (std::size_t i = 0; i < bytes.size(); i += 4)
        bytes[i] = bytes[i + 1] = bytes[i + 2] = 255;
    const std::uint32_t version = source->Version();
    TextureId silhouette;
    if (it != silhouettes_.end())
    {
        // Reusing the id means that callers holding the old silhouette's id see the refreshed
        // image.
        silhouette = it->second.id;
        Replace(silhouette, std::move(copy));
    }
    else
    {
        silhouette = Add(std::move(copy));
        // Registers the copy as its own silhouette, so asking for the silhouette of a silhouette
        // makes no further copy.
        silhouettes_[silhouette] = {silhouette, 0};
    }
    silhouettes_[id] = {silhouette, version};
    return silhouette;
}

} // namespace Veltmoor::Platform
