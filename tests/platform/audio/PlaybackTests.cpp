/*
 * Follows sounds from an AudioSource, or from a direct AudioSystem play, down to the headless
 * backend, and checks the volume, channel and lifetime they get. The backend records plays in the
 * order they were made, so the tests index that record to find a sound's channel and then read the
 * channel's current volume. Volume changes are expected to land at once, while a clip reaches its
 * end only as Frame or Run moves time on.
 */
#include "AudioFixture.h"

#include <gtest/gtest.h>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
// One row of the volume table. The expected value is what the channel should get: source volume
// times the Master and Sounds gains, zero when muted, and at most 1.
struct VolumeCase
{
    const char* name;
    float sourceVolume;
    float masterDb;
    float soundsDb;
    bool mute;
    float expected;
    // GoogleTest finds this friend by argument-dependent lookup and prints the case's name on
    // failure instead of the struct's raw bytes.
    friend void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.name; }
};
} // namespace

class EffectiveVolume : public ::testing::TestWithParam<VolumeCase>
{
};

// Each case is checked twice: set before the play (the recorded start volume) and changed while the
// sound plays (the channel must follow at once, without waiting for a frame).
TEST_P(EffectiveVolume, IsSourceVolumeTimesGroupGainsTimesMute)
{
    const VolumeCase& c = GetParam();
    {
        AudioFixture f;
        AudioSource& source = f.Source();
        source.SetOutput(AudioMixer::Sounds);
        source.SetVolume(c.sourceVolume);
        source.SetMute(c.mute);
        f.audio.Mixer().SetFloat("MasterVolume", c.masterDb);
        f.audio.Mixer().SetFloat("SoundsVolume", c.soundsDb);
        source.PlayOneShot(f.shortClip);
        ASSERT_EQ(f.silent.Plays().size(), 1u);
        EXPECT_NEAR(f.silent.Plays()[0].volume, c.expected, 1e-4f);
        EXPECT_EQ(f.silent.Plays()[0].clip, "short");
    }
    {
        // A new fixture, so the mixer levels and the play record start over and the last play is
        // the one made in this block.
        AudioFixture f;
        AudioSource& source = f.Source();
        source.SetOutput(AudioMixer::Sounds);
        source.SetLoop(true);
        source.SetClip(&f.longClip);
        source.Play();
        ASSERT_TRUE(source.IsPlaying());
        // Pins full volume first, so the value read at the end can only come from the changes made
        // after the play.
        EXPECT_NEAR(f.LastChannelVolume(), 1.0f, 1e-6f);
        f.audio.Mixer().SetFloat("MasterVolume", c.masterDb);
        f.audio.Mixer().SetFloat("SoundsVolume", c.soundsDb);
        source.SetVolume(c.sourceVolume);
        source.SetMute(c.mute);
        EXPECT_NEAR(f.LastChannelVolume(), c.expected, 1e-4f);
        EXPECT_TRUE(source.IsPlaying()) << "silence is not stopping";
    }
}

// MasterAndGroupMultiply works out as 0.8 x 0.5 x 0.5 = 0.2, and MinusTwentyDb as 0.5 x 0.1 =
// 0.05. A boost of 12 dB is a gain of nearly 4, which the cap brings down to 1.
INSTANTIATE_TEST_SUITE_P(Audio, EffectiveVolume,
                         ::testing::Values(VolumeCase{"Unity", 1, 0, 0, false, 1},
                                           VolumeCase{"HalfSource", 0.5f, 0, 0, false, 0.5f},
                                           VolumeCase{"MinusSixDb", 1, 0, -6.0206f, false, 0.5f},
                                           VolumeCase{"MinusTwentyDb", 0.5f, 0, -20, false, 0.05f},
                                           VolumeCase{"MasterAndGroupMultiply", 0.8f, -6.0206f, -6.0206f,
                                                      false, 0.2f},
                                           VolumeCase{"MinusEightyIsSilence", 1, 0, -80, false, 0},
                                           VolumeCase{"BelowMinusEightyIsSilence", 1, 0, -200, false, 0},
                                           VolumeCase{"MasterSilencesEverything", 1, -80, 0, false, 0},
                                           VolumeCase{"BoostIsCappedAtFullScale", 1, 0, 12, false, 1},
                                           VolumeCase{"Muted", 1, 0, 0, true, 0},
                                           VolumeCase{"SourceVolumeIsClamped", 3, 0, 0, false, 1}));

TEST(Audio, SoundsOffLeavesMusicAlone)
{
    AudioFixture f;
    AudioSource& music = f.Source("music");
    AudioSource& sounds = f.Source("sounds");
    music.SetOutput(AudioMixer::Music);
    sounds.SetOutput(AudioMixer::Sounds);
    music.SetClip(&f.longClip);
    music.SetLoop(true);
    music.Play();
    sounds.PlayOneShot(f.longClip);
    f.audio.Mixer().SetFloat("SoundsVolume", AudioMixer::SilenceDb);
    // Index 0 is the music and 1 the one-shot, in the order they were played. The one-shot keeps
    // its channel at volume 0, which is why raising the group again brings it back without a new
    // play.
    EXPECT_NEAR(f.silent.ChannelVolume(f.silent.Plays()[0].channel), 1.0f, 1e-6f);
    EXPECT_EQ(f.silent.ChannelVolume(f.silent.Plays()[1].channel), 0.0f);
    f.audio.Mixer().SetFloat("SoundsVolume", 0);
    EXPECT_NEAR(f.silent.ChannelVolume(f.silent.Plays()[1].channel), 1.0f, 1e-6f);
}

TEST(Audio, OneShotsOverlapAndEndWithTheirClip)
{
    AudioFixture f;
    AudioSource& source = f.Source();
    source.PlayOneShot(f.shortClip, 0.5f);
    // Moves the clock on, so the next play is recorded with a later time than the first, as
    // checked below.
    f.Frame();
    source.PlayOneShot(f.shortClip, 1.0f);
    source.PlayOneShot(f.longClip, 0.25f);
    ASSERT_EQ(f.silent.Plays().size(), 3u);
    EXPECT_EQ(source.OneShotsPlaying(), 3);
    EXPECT_NE(f.silent.Plays()[0].channel, f.silent.Plays()[1].channel);
    EXPECT_NEAR(f.silent.Plays()[0].volume, 0.5f, 1e-6f);
    EXPECT_NEAR(f.silent.Plays()[2].volume, 0.25f, 1e-6f);
    EXPECT_GT(f.silent.Plays()[1].time, f.silent.Plays()[0].time);
    EXPECT_FALSE(source.IsPlaying()) << "one-shots are not the source's clip";

    source.SetVolume(0.5f);
    // The one-shot's own scale of 0.25 is multiplied by the new source volume: 0.25 x 0.5 = 0.125.
    // It was already playing, so the change has to reach sounds under way.
    EXPECT_NEAR(f.silent.ChannelVolume(f.silent.Plays()[2].channel), 0.125f, 1e-6f)
        << "scale kept per one-shot";

    f.Run(0.3f);
    EXPECT_EQ(source.OneShotsPlaying(), 1) << "the short ones ended after 0.25 s";
    // 0.3 s plus 0.8 s is 1.1 s, past the end of the 1 s clip.
    f.Run(0.8f);
    EXPECT_EQ(source.OneShotsPlaying(), 0);
    EXPECT_EQ(f.audio.PlayingCount(), 0);
}

TEST(Audio, LoopKeepsPlayingPastItsClipAndStopEndsIt)
{
    AudioFixture f;
    AudioSource& looped = f.Source("looped");
    AudioSource& once = f.Source("once");
    looped.SetClip(&f.shortClip);
    looped.SetLoop(true);
    once.SetClip(&f.shortClip);
    looped.Play();
    once.Play();
    EXPECT_TRUE(f.silent.Plays()[0].loop);
    EXPECT_FALSE(f.silent.Plays()[1].loop);
    // Still inside the 0.25 s clip; the next 0.1 s takes the unlooped source past its end. After
    // the 2 s run the looped one has gone through the clip about nine times.
    f.Run(0.2f);
    EXPECT_TRUE(once.IsPlaying());
    f.Run(0.1f);
    EXPECT_FALSE(once.IsPlaying());
    f.Run(2.0f);
    EXPECT_TRUE(looped.IsPlaying());
    looped.Stop();
    EXPECT_FALSE(looped.IsPlaying());
    EXPECT_EQ(f.audio.PlayingCount(), 0);
}

TEST(Audio, PlayRestartsTheClipAndStaleVoicesStayStopped)
{
    AudioFixture f;
    AudioSource& a = f.Source("a");
    a.SetClip(&f.longClip);
    a.Play();
    f.Run(0.5f);
    a.Play();
    EXPECT_EQ(f.silent.Plays().size(), 2u);
    EXPECT_EQ(f.audio.PlayingCount(), 1) << "the second Play replaces the first";
    // 1.2 s after the first Play, longer than the 1 s clip, but only 0.7 s after the second. Still
    // playing therefore means the clip began again.
    f.Run(0.7f);
    EXPECT_TRUE(a.IsPlaying()) << "restarted from the beginning";

    const VoiceId first = f.audio.Play(f.shortClip, 1, false);
    f.audio.Stop(first);
    const VoiceId second = f.audio.Play(f.shortClip, 1, false);
    // The checks below mean something only if the channel was reused: otherwise the old id would
    // point at an idle channel, and refusing it would prove nothing.
    ASSERT_EQ(second.channel, first.channel);
    EXPECT_FALSE(f.audio.IsPlaying(first)) << "same channel, a new play";
    f.audio.Stop(first);
    f.audio.SetVolume(first, 0);
    EXPECT_TRUE(f.audio.IsPlaying(second)) << "a stale id reaches nothing";
    EXPECT_EQ(f.audio.EffectiveVolume(second), 1.0f);
}

TEST(Audio, DisablingOrDestroyingASourceSilencesIt)
{
    AudioFixture f;
    AudioSource& a = f.Source("a");
    a.SetClip(&f.longClip);
    a.SetLoop(true);
    a.Play();
    a.PlayOneShot(f.longClip);
    // Stops the looping clip and the one-shot together, with no frame run in between.
    a.GetGameObject().SetActive(false);
    EXPECT_EQ(f.audio.PlayingCount(), 0);
    a.Play();
    // The two are the plays made before the object was switched off; a third would mean the
    // refused Play got through.
    EXPECT_EQ(f.silent.Plays().size(), 2u) << "an inactive source refuses to play";

    AudioSource& b = f.Source("b");
    b.SetClip(&f.longClip);
    b.Play();
    b.FadeTo(0, 1);
    f.scene.Destroy(b.GetGameObject());
    // Destruction gets a whole frame to take effect, since Frame flushes the scene at its end. One
    // frame is far shorter than the 1 s clip, so the clip cannot simply have run out.
    f.Frame();
    EXPECT_EQ(f.audio.PlayingCount(), 0);
    f.Run(1.0f); // the fade of a destroyed source is dropped, not run on freed memory
}

TEST(Audio, FullChannelsGiveWayOldestOneShotFirstButNeverALoop)
{
    AudioFixture f; // eight channels
    AudioSource& music = f.Source("music");
    music.SetClip(&f.longClip);
    music.SetLoop(true);
    music.Play();
    AudioSource& sfx = f.Source("sfx");
    for (int i = 0; i < 7; ++i)
        sfx.PlayOneShot(f.longClip);
    // Index 0 is the loop, which is older than any of the seven one-shots yet must be passed over;
    // index 1 is the first one-shot and so the one to give way.
    const int oldestShot = f.silent.Plays()[1].channel;
    sfx.PlayOneShot(f.shortClip);
    ASSERT_EQ(f.silent.Plays().size(), 9u);
    EXPECT_EQ(f.silent.Plays().back().channel, oldestShot);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(f.audio.PlayingCount(), 8);

    // With loops on all eight channels there is nothing that may be cut off, so the new one-shot
    // is turned away with an invalid id.
    AudioFixture loops;
    for (int i = 0; i < 8; ++i)
        loops.audio.Play(loops.longClip, 1, true);
    EXPECT_FALSE(loops.audio.Play(loops.shortClip, 1, false).Valid());
}

TEST(Audio, RefusesWhatItCannotPlaySafely)
{
    AudioFixture f;
    // Shares its name and format with the library's own short clip, so the refusal has to rest on
    // which object it is.
    const AudioClip stranger("short", {0.1f, 0.2f}, f.audio.Clips().Format());
    EXPECT_FALSE(f.audio.Play(stranger, 1, false).Valid()) << "its samples could vanish under the device";
    AudioSource& a = f.Source();
    a.Play(); // no clip
    // Covers both attempts above: neither the foreign clip nor the source without a clip reached
    // the backend.
    EXPECT_TRUE(f.silent.Plays().empty());

    a.SetOutput(42);
    EXPECT_EQ(a.Output(), AudioMixer::Master);
    EXPECT_TRUE(f.audio.Play(f.shortClip, 1, false, 42).Valid()) << "unknown group plays through Master";
}

TEST(Audio, SourcesInASceneWithoutAudioStayQuiet)
{
    Time time;
    Scene scene(time);
    AudioSource& a = scene.CreateObject("a").AddComponent<AudioSource>();
    a.SetVolume(0.3f);
    a.FadeTo(0.7f, 1);
    // With no audio system in the scene to step the fade, the volume lands on its target at once,
    // although a second was asked for.
    EXPECT_FLOAT_EQ(a.Volume(), 0.7f);
    a.Play();
    EXPECT_FALSE(a.IsPlaying());
}

TEST(Audio, TheHeadlessRecordKeepsOnlyTheLatestPlays)
{
    AudioFixture f;
    AudioSource& source = f.Source();
    // Twenty more than the record holds, so the first twenty plays must drop out.
    const std::size_t total = SilentBackend::KeptPlays + 20;
    for (std::size_t i = 0; i < total; ++i)
    {
        // Only the last play uses the long clip, so its name at the back shows that the newest
        // entry was kept.
        source.PlayOneShot(i + 1 == total ? f.longClip : f.shortClip, 1.0f);
        f.Run(0.3f); // the short clip has ended: a channel is free for the next
    }
    ASSERT_EQ(f.silent.Plays().size(), SilentBackend::KeptPlays);
    EXPECT_EQ(f.silent.Plays().back().clip, "long");
    // Plays start 0.3 s apart, so the oldest one kept, at index 20, began at about 6 s. Comparing
    // with 19 x 0.3 = 5.7 s leaves one play's length of room for rounding.
    EXPECT_GT(f.silent.Plays().front().time, 19 * 0.3) << "the first twenty plays were let go";
}
