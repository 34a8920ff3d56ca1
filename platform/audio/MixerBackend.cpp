/*
 * Plays clips on SDL_mixer channels through a device that Open sets up and the destructor tears
 * down. Play takes the lowest free channel and either starts the clip through Start or, when it is
 * not ready yet, parks it in waiting_, from where Advance starts it later. ChunkFor keeps one
 * chunk per clip address, so a repeated play reuses it. A parked channel counts as busy in
 * IsPlaying, so Stop and StopAll clear waiting_ as well as halting the mixer.
 */
#include "platform/audio/MixerBackend.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform
{
namespace
{
int MixerVolume(float volume)
{
    // Clamping first matters twice: 1.7 becomes 128 like 1.0 (0.5 gives 64), and a negative value,
    // which Mix_Volume takes as a query, never reaches it.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

void MixerBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const
{
    Mix_FreeChunk(chunk);
}

std::unique_ptr<MixerBackend> MixerBackend::Open(AudioFormat requested, int channels, int bufferFrames)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        Log::Warning("Audio: no audio subsystem (", SDL_GetError(), ")");
        return nullptr;
    }
    int rate = 0;
    Uint16 format = 0;
    int outChannels = 0;
    // The mixer is one per process; a second owner would close it under the first.
    if (Mix_QuerySpec(&rate, &format, &outChannels) != 0)
    {
        Log::Warning("Audio: the mixer is already open elsewhere");
        // SDL counts subsystem starts, so this gives back only the one made above and leaves the
        // other owner's audio running.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // No changes allowed: SDL converts to whatever the hardware wants, so clips are made in exactly this.
    if (Mix_OpenAudioDevice(requested.sampleRate, AUDIO_S16SYS, requested.channels,
                            std::max(256, bufferFrames), nullptr, 0) != 0)
    {
        Log::Warning("Audio: no output device (", Mix_GetError(), ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Reads back what was really opened; the constructor stores these values, and Play accepts
    // only clips that match them.
    Mix_QuerySpec(&rate, &format, &outChannels);
    if (format != AUDIO_S16SYS || rate <= 0 || outChannels <= 0)
    {
        Log::Warning("Audio: the device opened in an unexpected format (", format, ")");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const int allocated = Mix_AllocateChannels(std::max(1, channels));
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info("Audio: ", driver ? driver : "unknown driver", " at ", rate, " Hz, ", outChannels,
              " channels, ", allocated, " voices");
    return std::make_unique<MixerBackend>(Key{}, AudioFormat{rate, outChannels}, allocated);
}

MixerBackend::MixerBackend(Key, AudioFormat format, int channels)
    : format_(format), channels_(channels), waiting_(static_cast<std::size_t>(std::max(0, channels)))
{
}

MixerBackend::~MixerBackend()
{
    // Channels stop first because they read the chunks' memory. The chunks are cleared by hand
    // since the member itself is destroyed only after this body, when the mixer is already closed.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerBackend::ChunkFor(const AudioClip& clip)
{
    if (const auto it = chunks_.find(&clip); it != chunks_.end()) return it->second.get();
    // The chunk only reads the clip's buffer; SDL_mixer never frees or writes memory it did not allocate.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip.Samples().data()));
    // The mixer wants bytes, not samples: 1000 samples make 2000.
    const auto length = static_cast<Uint32>(clip.Samples().size() * sizeof(std::int16_t));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, length);
    if (!chunk)
    {
        Log::Warning("Audio: clip '", clip.Name(), "' could not be handed to the mixer (", Mix_GetError(),
                     ")");
        return nullptr;
    }
    chunks_.emplace(&clip, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk));
    return chunk;
}

int MixerBackend::Play(const AudioClip& clip, float volume, bool loop)
{
    // Raw chunks are played without conversion, so a clip in another format would sound at the
    // wrong pitch or as noise.
    if (!(clip.Format() == format_) || clip.Frames() == 0) return -1;
    if (!loop) clip.Render();
    for (int c = 0; c < channels_; ++c)
    {
        if (IsPlaying(c)) continue;
        // Volume first, so the channel never starts at the level of its previous sound.
        Mix_Volume(c, MixerVolume(volume));
        if (!clip.Ready())
        {
            // The channel is handed out before it sounds, so the caller can already stop it or
            // change its volume.
            waiting_[static_cast<std::size_t>(c)] = &clip;
            return c;
        }
        return Start(c, clip, loop) ? c : -1;
    }
    return -1;
}

bool MixerBackend::Start(int channel, const AudioClip& clip, bool loop)
{
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return false;
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
    {
        Log::Warning("Audio: clip '", clip.Name(), "' did not start (", Mix_GetError(), ")");
        return false;
    }
    return true;
}

void MixerBackend::Advance(float /*seconds*/)
{
    if (paused_) return;
    for (int c = 0; c < channels_; ++c)
    {
        const AudioClip*& clip = waiting_[static_cast<std::size_t>(c)];
        if (!clip || !clip->Ready()) continue;
        const AudioClip& ready = *clip;
        // Cleared before Start, so a loop that fails to start frees its channel instead of being
        // tried again at every Advance.
        clip = nullptr;
        Start(c, ready, true);
    }
}

void MixerBackend::Stop(int channel)
{
    if (!Valid(channel)) return;
    // Without this, Advance would later start a loop that was stopped while it waited.
    waiting_[static_cast<std::size_t>(channel)] = nullptr;
    Mix_HaltChannel(channel);
}

void MixerBackend::StopAll()
{
    std::fill(waiting_.begin(), waiting_.end(), nullptr);
    Mix_HaltChannel(-1);
}

bool MixerBackend::IsPlaying(int channel) const
{
    // The range check must come first: Mix_Playing(-1) counts the busy channels of the whole
    // mixer.
    return Valid(channel) && (waiting_[static_cast<std::size_t>(channel)] || Mix_Playing(channel) != 0);
}

void MixerBackend::SetVolume(int channel, float volume)
{
    // An unchecked -1 would set the volume of every channel.
    if (Valid(channel)) Mix_Volume(channel, MixerVolume(volume));
}

void MixerBackend::SetPaused(bool paused)
{
    paused_ = paused;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

} // namespace Veltmoor::Platform
