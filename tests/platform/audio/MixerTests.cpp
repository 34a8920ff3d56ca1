/*
 * Checks the mixer's decibel arithmetic and named parameters, then fades, mute and pause as they
 * show at the channel. The first two tests use the mixer alone; the others drive an AudioFixture,
 * whose Run steps whole frames so that fades and clip ends move forward. LastChannelVolume follows
 * the most recent play, so the tests that read it start just one sound.
 */
#include "AudioFixture.h"

#include <gtest/gtest.h>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

TEST(AudioMixer, DecibelsConvertToLinearGain)
{
    struct Case
    {
        float db, linear;
    };
    // Gain is 10 to the power dB/20: -20 dB gives 0.1, and each 6.0206 dB doubles or halves it.
    // From -80 dB down the expected gain is zero.
    for (const Case c :
         {Case{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {6.0206f, 2}, {-80, 0}, {-120, 0}})
    {
        EXPECT_NEAR(AudioMixer::DbToLinear(c.db), c.linear, 1e-4f) << c.db << " dB";
        // Many levels share gain zero, so only a positive gain can be turned back into the level
        // it came from.
        if (c.linear > 0)
        {
            EXPECT_NEAR(AudioMixer::LinearToDb(c.linear), c.db, 1e-3f);
        }
    }
    EXPECT_EQ(AudioMixer::LinearToDb(0), AudioMixer::SilenceDb);
    EXPECT_EQ(AudioMixer::LinearToDb(-1), AudioMixer::SilenceDb);
}

TEST(AudioMixer, ExposedParametersByNameAndRefusals)
{
    AudioMixer mixer;
    // Starts at a value the group does not hold, so the 0 below must have been written by
    // GetFloat.
    float db = 123;
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", db));
    EXPECT_EQ(db, 0.0f);
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -12));
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", db));
    EXPECT_EQ(db, -12.0f);
    EXPECT_EQ(mixer.VolumeDb(AudioMixer::Music), -12.0f);

    // The game may give a group its own name for the parameter, and add groups under others.
    const MixerGroupId shots = mixer.AddGroup("Shots", AudioMixer::Sounds);
    ASSERT_GE(shots, 0);
    EXPECT_TRUE(mixer.ExposeVolume(AudioMixer::Sounds, "Volume"));
    mixer.SetFloat("Volume", -6.0206f);
    // Shots has had no level set, so the whole 0.5 comes from Sounds at -6.0206 dB.
    EXPECT_NEAR(mixer.Gain(shots), 0.5f, 1e-4f) << "a child hears its parent";

    db = 7;
    EXPECT_FALSE(mixer.SetFloat("Nope", 0));
    EXPECT_FALSE(mixer.GetFloat("Nope", db));
    EXPECT_EQ(db, 7.0f) << "untouched";
    // NaN is refused and the earlier -12 dB survives, whereas the finite but excessive 500 further
    // down is clamped to MaxDb.
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", NAN));
    EXPECT_EQ(mixer.VolumeDb(AudioMixer::Music), -12.0f);
    EXPECT_EQ(mixer.AddGroup("Music"), -1) << "name taken";
    EXPECT_EQ(mixer.AddGroup("Orphan", 99), -1);
    EXPECT_FALSE(mixer.ExposeVolume(AudioMixer::Music, "Volume")) << "name taken by Sounds";
    mixer.SetFloat("MasterVolume", 500);
    EXPECT_EQ(mixer.VolumeDb(AudioMixer::Master), AudioMixer::MaxDb);
}

TEST(AudioMixer, GroupFadeReachesItsTargetInRealTime)
{
    AudioFixture f;
    AudioSource& music = f.Source();
    music.SetOutput(AudioMixer::Music);
    music.SetClip(&f.longClip);
    music.SetLoop(true);
    music.Play();
    f.audio.Mixer().SetFloat("MusicVolume", AudioMixer::SilenceDb);
    f.time.SetTimeScale(0); // a paused game still fades its music
    ASSERT_TRUE(f.audio.Mixer().FadeTo("MusicVolume", 0, 1.0f));
    f.Run(0.5f);
    // Half-way from gain 0 to 1 is 0.5. A fade even in decibels would stand at -40 dB here, a gain
    // of only 0.01.
    EXPECT_NEAR(f.LastChannelVolume(), 0.5f, 0.02f) << "even in linear gain";
    EXPECT_TRUE(f.audio.Mixer().IsFading(AudioMixer::Music));
    f.Run(0.55f);
    float db = -1;
    f.audio.Mixer().GetFloat("MusicVolume", db);
    EXPECT_EQ(db, 0.0f);
    EXPECT_FALSE(f.audio.Mixer().IsFading(AudioMixer::Music));
    EXPECT_EQ(f.LastChannelVolume(), 1.0f);

    f.audio.Mixer().FadeTo("MusicVolume", -80, 0.5f);
    f.Run(0.2f);
    f.audio.Mixer().SetFloat("MusicVolume", -6.0206f); // a set wins over the fade
    // The fade had 0.3 s left, so this run goes past its planned end; had it survived the set, the
    // channel would be silent by now.
    f.Run(0.5f);
    EXPECT_NEAR(f.LastChannelVolume(), 0.5f, 1e-4f);
}

TEST(AudioSource, FadeReachesItsTargetAndASetEndsIt)
{
    AudioFixture f;
    AudioSource& music = f.Source();
    music.SetClip(&f.longClip);
    music.SetLoop(true);
    music.SetVolume(0);
    music.Play();
    music.FadeTo(0.8f, 0.5f);
    EXPECT_TRUE(music.IsFading());
    // Half of the 0.5 s fade from 0 to 0.8 gives 0.4; the tolerance leaves room for the frame
    // steps.
    f.Run(0.25f);
    EXPECT_NEAR(music.Volume(), 0.4f, 0.02f);
    EXPECT_NEAR(f.LastChannelVolume(), music.Volume(), 1e-6f);
    f.Run(0.3f);
    EXPECT_EQ(music.Volume(), 0.8f);
    EXPECT_FALSE(music.IsFading());

    music.FadeTo(0, 1.0f);
    f.Run(0.5f);
    music.SetVolume(1);
    EXPECT_FALSE(music.IsFading());
    // Outlasts the half second the fade had left, so a fade still alive would have pulled the
    // volume down to 0.
    f.Run(1.0f);
    EXPECT_EQ(music.Volume(), 1.0f);

    music.FadeTo(0.3f, 0);
    EXPECT_EQ(music.Volume(), 0.3f) << "no time: at once";
}

TEST(AudioSource, MutedMusicKeepsItsPlaceAndComesBack)
{
    AudioFixture f;
    AudioSource& music = f.Source();
    music.SetClip(&f.longClip);
    music.SetLoop(true);
    music.SetVolume(0.6f);
    music.Play();
    music.SetMute(true);
    // No frame has run since SetMute, so the mute must reach the channel directly. The same holds
    // for the unmute below.
    EXPECT_EQ(f.LastChannelVolume(), 0.0f);
    music.FadeTo(1, 0.2f);
    f.Run(0.3f);
    EXPECT_EQ(f.LastChannelVolume(), 0.0f) << "a fade does not unmute";
    EXPECT_EQ(music.Volume(), 1.0f);
    music.SetMute(false);
    EXPECT_EQ(f.LastChannelVolume(), 1.0f);
    EXPECT_EQ(f.silent.Plays().size(), 1u) << "unmuting resumes, it does not restart";
}

TEST(AudioSystem, PauseHoldsTheClock)
{
    AudioFixture f;
    const VoiceId v = f.audio.Play(f.shortClip, 1, false);
    f.audio.SetPaused(true);
    // Four times the 0.25 s clip, so only a held clock can keep it playing; the 0.3 s run after
    // the release is enough to end it.
    f.Run(1.0f);
    EXPECT_TRUE(f.audio.IsPlaying(v));
    f.audio.SetPaused(false);
    f.Run(0.3f);
    EXPECT_FALSE(f.audio.IsPlaying(v));
}
