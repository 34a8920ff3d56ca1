#pragma once
// A named, immutable sound in the device's sample layout. Clips live in a ClipLibrary, which keeps them
// (and the samples the device reads) for as long as the audio system lives.
//
// A clip made from a recipe knows its name, format and length at once but renders its samples only when
// they are first needed, or earlier on the library's background renderer: playing silently never needs
// them, and a device gets them off the main thread. Every member is safe to call from any thread.
#include "platform/audio/AudioFormat.h"
#include "platform/audio/SoundRecipe.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Veltmoor::Platform
{

class AudioClip
{
public:
    /// Converts mono samples in -1..1 (clamped) into `format` by copying them to every channel.
    AudioClip(std::string name, const std::vector<float>& mono, AudioFormat format, bool loopable = false);
    /// A clip of `recipe`'s sound, rendered when first needed (see Render). Loops when the recipe does.
    AudioClip(std::string name, SoundRecipe recipe, AudioFormat format);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    AudioFormat Format() const { return format_; }
    /// Interleaved signed 16-bit samples, Frames() × channels of them; renders them first if need be.
    const std::vector<std::int16_t>& Samples() const;
    std::size_t Frames() const { return frames_; }
    /// Seconds of one play-through.
    double Length() const { return static_cast<double>(frames_) / format_.sampleRate; }
    /// Built to repeat without a seam (music); one-shots fade in and out instead.
    bool Loopable() const { return loopable_; }
    /// Sample of `channel` at `frame`, in -1..1; renders the samples first if need be.
    float SampleAt(std::size_t frame, int channel = 0) const;

    /// Whether the samples are there, so reading them will not wait.
    bool Ready() const { return state_.load(std::memory_order_acquire) == State::Ready; }
    /// Renders the samples on this thread, or waits for the thread already rendering them; returns at
    /// once when they are ready. A failed render (out of memory) leaves the clip for the next caller.
    void Render() const;

private:
    enum class State : std::uint8_t
    {
        Pending,
        Rendering,
        Ready
    };
    void Store(const std::vector<float>& mono) const;

    std::string name_;
    AudioFormat format_;
    std::size_t frames_ = 0;
    bool loopable_ = false;
    // Written once, by whichever thread renders; read by anyone only after state_ says Ready.
    mutable std::vector<std::int16_t> samples_;
    mutable std::unique_ptr<const SoundRecipe> recipe_;
    mutable std::atomic<State> state_{State::Ready};
    mutable std::mutex renderMutex_;
    mutable std::condition_variable rendered_;
};

} // namespace Veltmoor::Platform
