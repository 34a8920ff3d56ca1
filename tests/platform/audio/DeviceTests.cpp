#include "platform/audio/AudioSystem.h"
#include "platform/audio/DefaultSounds.h"
#include "platform/audio/SilentBackend.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

using namespace Veltmoor::Platform;

// Whether a device opens here (the dummy driver usually does, a bare container may not), the system
// must behave the same to its callers.
TEST(AudioDevice, PlaysTheDefaultSetWhetherOrNotADeviceOpens)
{
    AudioSystem audio;
    const AudioFormat format = audio.Backend().Format();
    EXPECT_GT(format.sampleRate, 0);
    EXPECT_EQ(audio.Clips().Format(), format) << "clips are made in what the device opened with";
    EXPECT_EQ(audio.Recording() != nullptr, audio.IsSilent());

    const AudioClip* music = audio.Clips().Find(DefaultSounds::NightMusic);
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
    def.loadDefaultClips = false;
    def.format = {22050, 1};
    AudioSystem audio(def);
    ASSERT_NE(audio.Recording(), nullptr);
    EXPECT_EQ(audio.Clips().Format(), (AudioFormat{22050, 1}));
    EXPECT_TRUE(audio.Clips().Names().empty());
}
