#include "platform/audio/ClipLibrary.h"

#include "platform/audio/DefaultSounds.h"
#include "platform/audio/Synthesizer.h"
#include "platform/core/Log.h"

namespace Veltmoor::Platform
{

const AudioClip& ClipLibrary::Add(const std::string& name, const SoundRecipe& recipe)
{
    if (const auto it = clips_.find(name); it != clips_.end())
    {
        Log::Warning("ClipLibrary: a clip called '", name, "' exists already; the new one is not added");
        return *it->second;
    }
    auto clip = std::make_unique<AudioClip>(name, Synthesizer::Render(recipe, format_.sampleRate), format_,
                                            recipe.loop);
    const AudioClip& ref = *clip;
    clips_.emplace(name, std::move(clip));
    order_.push_back(name);
    return ref;
}

void ClipLibrary::AddDefaults()
{
    for (const auto& [name, recipe] : DefaultSounds::All())
        if (!Contains(name)) Add(name, recipe);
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
    return it != clips_.end() && it->second.get() == &clip;
}

} // namespace Veltmoor::Platform
