#pragma once
// The clips of the game by name, synthesised once at start in the device's format. Clips are never
// removed or replaced, so a pointer to one stays valid for the library's life.
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundRecipe.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Veltmoor::Platform
{

class ClipLibrary
{
public:
    explicit ClipLibrary(AudioFormat format) : format_(format) {}
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    AudioFormat Format() const { return format_; }

    /// Renders `recipe` into a clip called `name`, owned by the library. A name already taken is refused
    /// with a warning and the existing clip is returned, since sounds may be playing from it.
    const AudioClip& Add(const std::string& name, const SoundRecipe& recipe);
    /// Adds every sound of the default set (see DefaultSounds); names already taken are kept.
    void AddDefaults();

    /// The clip called `name`, or nullptr (with a warning) when there is none.
    const AudioClip* Find(const std::string& name) const;
    bool Contains(const std::string& name) const { return clips_.count(name) != 0; }
    /// Whether `clip` is one of this library's own clips (not merely one with the same name).
    bool Owns(const AudioClip& clip) const;
    /// Names in the order they were added.
    const std::vector<std::string>& Names() const { return order_; }

private:
    AudioFormat format_;
    std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::vector<std::string> order_;
};

} // namespace Veltmoor::Platform
