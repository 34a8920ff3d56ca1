#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixerBackend.h"
#include "platform/audio/SilentBackend.h"
#include "platform/time/Time.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace Veltmoor::Platform;

namespace
{
SoundRecipe Tone(float seconds, bool loop)
{
    SoundRecipe r;
    r.loop = loop;
    r.parts.push_back({});
    r.parts.back().duration = seconds;
    return r;
}
} // namespace

// Whether a device opens here (the dummy driver usually does, a bare container may not), the system
// must behave the same to its callers.
TEST(AudioDevice, PlaysASetWhetherOrNotADeviceOpens)
{
    AudioSystem audio;
    const AudioFormat format = audio.Backend().Format();
    EXPECT_GT(format.sampleRate, 0);
    EXPECT_EQ(audio.Clips().Format(), format) << "clips are made in what the device opened with";
    EXPECT_EQ(audio.Recording() != nullptr, audio.IsSilent());
    EXPECT_TRUE(audio.Clips().Names().empty()) << "the game brings its own sounds";

    audio.Clips().AddAll({{"coin", Tone(0.2f, false)}, {"music", Tone(2.0f, true)}});
    const AudioClip* music = audio.Clips().Find("music");
    const AudioClip* coin = audio.Clips().Find("coin");
    ASSERT_TRUE(music && coin);
    const VoiceId m = audio.Play(*music, 0.2f, true, AudioMixer::Music);
    const VoiceId c = audio.Play(*coin, 0.2f, false, AudioMixer::Sounds);
    EXPECT_TRUE(audio.IsPlaying(m));
    EXPECT_TRUE(audio.IsPlaying(c));
    audio.Mixer().SetFloat("MusicVolume", -80);
    EXPECT_EQ(audio.EffectiveVolume(m), 0.0f);
    audio.Stop(m);
    EXPECT_FALSE(audio.IsPlaying(m));
    Time time;
    time.BeginFrame(1.0f / 60);
    audio.Update(time);
    audio.StopAll();
    EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST(AudioDevice, HeadlessNeverOpensTheDevice)
{
    AudioSystemDef def;
    def.headless = true;
    def.format = {22050, 1};
    AudioSystem audio(def);
    ASSERT_NE(audio.Recording(), nullptr);
    EXPECT_EQ(audio.Clips().Format(), (AudioFormat{22050, 1}));
    EXPECT_TRUE(audio.Clips().Names().empty());
}

// Clips may still be rendering when a device is asked to play them: a one-shot must sound at once, a loop
// must hold its place and start once its clip is there, and stopping it before then must stick.
TEST(AudioDevice, ALoopWaitsForItsClipAndAOneShotIsRenderedWhenAskedFor)
{
    const auto device = MixerBackend::Open(AudioFormat{44100, 1}, 4, 1024);
    if (!device) GTEST_SKIP() << "no audio device here, not even the dummy one";
    ClipLibrary library(device->Format()); // nothing renders in the background: the test decides when
    const AudioClip& music = library.Add("music", Tone(2.0f, true));
    const AudioClip& other = library.Add("other", Tone(2.0f, true));
    const AudioClip& blip = library.Add("blip", Tone(5.0f, false));

    const int m = device->Play(music, 0.5f, true);
    ASSERT_GE(m, 0);
    EXPECT_TRUE(device->IsPlaying(m)) << "waiting counts as playing, so nothing else takes the channel";
    EXPECT_FALSE(Mix_Playing(m));
    const int b = device->Play(blip, 0.5f, false);
    ASSERT_GE(b, 0);
    EXPECT_NE(b, m);
    EXPECT_TRUE(blip.Ready());
    EXPECT_TRUE(Mix_Playing(b)) << "a one-shot sounds the moment it is asked for";
    const int o = device->Play(other, 0.5f, true);
    ASSERT_GE(o, 0);
    device->Stop(o);
    EXPECT_FALSE(device->IsPlaying(o));

    device->Advance(0.1f);
    EXPECT_FALSE(Mix_Playing(m)) << "not before its clip is ready";
    music.Render();
    other.Render();
    device->SetPaused(true);
    device->Advance(0.1f);
    EXPECT_FALSE(Mix_Playing(m)) << "a held device starts nothing";
    device->SetPaused(false);
    device->Advance(0.1f);
    EXPECT_TRUE(Mix_Playing(m));
    EXPECT_TRUE(device->IsPlaying(m));
    EXPECT_FALSE(Mix_Playing(o)) << "stopped while waiting: stays stopped";
    device->StopAll();
    EXPECT_FALSE(device->IsPlaying(m));
}

// On a device a set is rendered on a worker: the system is ready before the music is, and music asked
// for at once starts when the worker has it.
TEST(AudioDevice, MusicAskedForAtStartPlaysOnceTheWorkerHasRenderedIt)
{
    AudioSystem audio;
    if (audio.IsSilent()) GTEST_SKIP() << "no audio device here, not even the dummy one";
    // Long enough, behind a few effects, that the worker is not done before the first frame.
    audio.Clips().AddAll({{"a", Tone(0.3f, false)}, {"b", Tone(0.3f, false)}, {"music", Tone(8.0f, true)}});
    const AudioClip& music = *audio.Clips().Find("music");
    const VoiceId voice = audio.Play(music, 0.5f, true, AudioMixer::Music);
    ASSERT_TRUE(voice.Valid());
    Time time;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!music.Ready() && std::chrono::steady_clock::now() < until)
    {
        EXPECT_TRUE(audio.IsPlaying(voice));
        time.BeginFrame(1.0f / 60);
        audio.Update(time);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(music.Ready()) << "the worker renders the whole set on its own";
    time.BeginFrame(1.0f / 60);
    audio.Update(time);
    EXPECT_TRUE(audio.IsPlaying(voice));
    EXPECT_TRUE(Mix_Playing(voice.channel));
}
