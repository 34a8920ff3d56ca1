/*
 * Turns mono float samples into interleaved 16-bit ones, either in the constructor or later from a
 * recipe. Render takes a recipe clip from Pending through Rendering to Ready, so one thread does
 * the work while others wait. Samples and SampleAt go through Render, so the first such call may
 * be slow.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform
{
namespace
{
AudioFormat Usable(AudioFormat format)
{
    // At least one channel and one frame per second, so Length never divides by zero.
    format.channels = std::max(1, format.channels);
    format.sampleRate = std::max(1, format.sampleRate);
    return format;
}
} // namespace

AudioClip::AudioClip(std::string name, const std::vector<float>& mono, AudioFormat format, bool loopable)
    : name_(std::move(name)), format_(Usable(format)), frames_(mono.size()), loopable_(loopable)
{
    Store(mono);
}

// Members are initialised in the order they are declared, so recipe_ must stay declared after
// frames_ and loopable_: both read the recipe before it is moved away.
AudioClip::AudioClip(std::string name, SoundRecipe recipe, AudioFormat format)
    : name_(std::move(name)), format_(Usable(format)),
      frames_(Synthesizer::FrameCount(recipe, format_.sampleRate)), loopable_(recipe.loop),
      recipe_(std::make_unique<const SoundRecipe>(std::move(recipe))), state_(State::Pending)
{
}

void AudioClip::Store(const std::vector<float>& mono) const
{
    samples_.reserve(mono.size() * static_cast<std::size_t>(format_.channels));
    for (float s : mono)
    {
        // NaN and infinity become silence. The scale is symmetric: 1.0 gives 32767 and -1.0 gives
        // -32767.
        const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        const auto v = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        for (int c = 0; c < format_.channels; ++c)
            samples_.push_back(v);
    }
}

void AudioClip::Render() const
{
    if (Ready()) return;
    std::unique_lock lock(renderMutex_);
    // The mutex orders these relaxed reads. The wait can also end on Pending, after another
    // thread's render failed, and then this thread takes over.
    rendered_.wait(lock, [this] { return state_.load(std::memory_order_relaxed) != State::Rendering; });
    if (state_.load(std::memory_order_relaxed) == State::Ready) return;
    state_.store(State::Rendering, std::memory_order_relaxed);
    lock.unlock();
    // Outside the lock so a thread that only asks Ready() is never held up by a long render.
    try
    {
        Store(Synthesizer::Render(*recipe_, format_.sampleRate));
    }
    catch (...)
    {
        // Partly stored samples are dropped, since a retry would append to them.
        samples_.clear();
        lock.lock();
        state_.store(State::Pending, std::memory_order_relaxed);
        rendered_.notify_all();
        throw;
    }
    lock.lock();
    recipe_.reset();
    // Pairs with the acquire in Ready(), so a thread that sees Ready also sees the finished
    // samples.
    state_.store(State::Ready, std::memory_order_release);
    rendered_.notify_all();
}

const std::vector<std::int16_t>& AudioClip::Samples() const
{
    Render();
    return samples_;
}

float AudioClip::SampleAt(std::size_t frame, int channel) const
{
    if (frame >= frames_ || channel < 0 || channel >= format_.channels) return 0;
    return Samples()[frame * static_cast<std::size_t>(format_.channels) + static_cast<std::size_t>(channel)] /
           32767.0f;
}

} // namespace Veltmoor::Platform
