/*
 * Owns clips by name and, once a renderer exists, hands those without samples to its worker
 * thread. clips_ gives lookup and ownership, while order_ remembers the sequence of adding, which
 * the hash map does not keep. Add and RenderInBackground both go through Queue, so clips are
 * covered whether they came before or after the worker started.
 */
#include "platform/audio/ClipLibrary.h"

#include "platform/core/Log.h"
#include "platform/core/WorkerThread.h"

namespace Veltmoor::Platform
{

ClipLibrary::ClipLibrary(AudioFormat format) : format_(format) {}

ClipLibrary::~ClipLibrary() = default;

const AudioClip& ClipLibrary::Add(const std::string& name, const SoundRecipe& recipe)
{
    if (const auto it = clips_.find(name); it != clips_.end())
    {
        Log::Warning("ClipLibrary: a clip called '", name, "' exists already; the new one is not added");
        return *it->second;
    }
    auto clip = std::make_unique<AudioClip>(name, recipe, format_);
    // Taken before the move empties the pointer. The clip lives on the heap, so the reference
    // survives a rehash of the map.
    const AudioClip& ref = *clip;
    clips_.emplace(name, std::move(clip));
    order_.push_back(name);
    Queue(ref);
    return ref;
}

void ClipLibrary::AddAll(const SoundSet& set)
{
    for (const auto& [name, recipe] : set)
        if (!Contains(name)) Add(name, recipe);
}

void ClipLibrary::RenderInBackground()
{
    if (renderer_) return;
    renderer_ = std::make_unique<WorkerThread>();
    for (const std::string& name : order_)
        Queue(*clips_.at(name));
}

void ClipLibrary::Queue(const AudioClip& clip)
{
    // Rendering a clip that someone else got to first just waits for it, so the order never matters.
    if (renderer_ && !clip.Ready()) renderer_->Post([&clip] { clip.Render(); });
}

const AudioClip* ClipLibrary::Find(const std::string& name) const
{
    const auto it = clips_.find(name);
    if (it != clips_.end()) return it->second.get();
    Log::Warning("ClipLibrary: no clip called '", name, "'");
    return nullptr;
}

bool ClipLibrary::Owns(const AudioClip& clip) const
{
    const auto it = clips_.find(clip.Name());
    // The name only locates a candidate; comparing addresses rejects a clip of the same name from
    // another library.
    return it != clips_.end() && it->second.get() == &clip;
}

} // namespace Veltmoor::Platform
