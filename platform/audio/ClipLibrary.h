#pragma once
// The clips of the game by name, in the device's format. Clips are never removed or replaced, so a
// pointer to one stays valid for the library's life.
//
// Adding a clip costs next to nothing: its samples are rendered when something first reads them, or,
// once RenderInBackground was called (the audio system does so when a device plays), on a worker thread
// in the order the clips were added, short effects before the long music loop.
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundRecipe.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Veltmoor::Platform
{

class WorkerThread;

class ClipLibrary
{
public:
    explicit ClipLibrary(AudioFormat format);
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;
    /// Lets a render in progress finish (the clip may be in use on another thread) and drops the rest.
    ~ClipLibrary();

    AudioFormat Format() const { return format_; }

    /// Makes a clip of `recipe` called `name`, owned by the library; its length is known at once, its
    /// samples come later (see above). A name already taken is refused with a warning and the existing
    /// clip is returned, since sounds may be playing from it.
    const AudioClip& Add(const std::string& name, const SoundRecipe& recipe);
    /// Adds every sound of `set` in its order; a name already taken keeps its clip (quietly: adding a
    /// set twice, as a second scene start does, changes nothing).
    void AddAll(const SoundSet& set);
    /// From now on renders every clip whose samples are not there yet on a worker thread, clips added
    /// later included. Calling it again does nothing.
    void RenderInBackground();

    /// The clip called `name`, or nullptr (with a warning) when there is none.
    const AudioClip* Find(const std::string& name) const;
    bool Contains(const std::string& name) const { return clips_.count(name) != 0; }
    /// Whether `clip` is one of this library's own clips (not merely one with the same name).
    bool Owns(const AudioClip& clip) const;
    /// Names in the order they were added.
    const std::vector<std::string>& Names() const { return order_; }

private:
    void Queue(const AudioClip& clip);

    AudioFormat format_;
    std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::vector<std::string> order_;
    // Last, so it stops before the clips it renders go away.
    std::unique_ptr<WorkerThread> renderer_;
};

} // namespace Veltmoor::Platform
