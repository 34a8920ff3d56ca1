/*
 * Exercises when a clip's samples come into being: on first request, on a library's background
 * worker, or not at all in a headless system. Deferred clips are compared sample for sample with
 * an eager render of the same recipe, and Ready tells the tests whether rendering has happened
 * without causing it. The threaded tests lean on scope ends to join threads or destroy the
 * library, so where their blocks close is part of what they test.
 */
#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/SilentBackend.h"
#include "platform/audio/Synthesizer.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

using namespace Veltmoor::Platform;

namespace
{
SoundRecipe Tone(float seconds, bool loop = false)
{
    SoundRecipe r;
    r.loop = loop;
    r.parts.push_back({});
    r.parts.back().wave = Waveform::Saw;
    r.parts.back().duration = seconds;
    return r;
}

// A small set shaped like a game's: a few short effects, then a long music loop.
SoundSet SmallSet()
{
    return {{"shot", Tone(0.11f)}, {"hit", Tone(0.2f)}, {"coin", Tone(0.3f)}, {"music", Tone(6.0f, true)}};
}

// What an eager render of the recipe gives, to hold a deferred clip against.
std::vector<std::int16_t> Eager(const SoundRecipe& recipe, AudioFormat format)
{
    // Render is told only the sample rate; laying the result out over the channels is left to the
    // clip, which gets the whole format.
    return AudioClip("eager", Synthesizer::Render(recipe, format.sampleRate), format).Samples();
}

// Polls without rendering anything itself, so only the background renderer can make it true.
bool AllReadySoon(const ClipLibrary& library)
{
    // The minute is a ceiling for slow machines, not an expected wait: the loop leaves as soon as
    // every clip is ready, and at once for an empty library.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;)
    {
        bool ready = true;
        for (const std::string& name : library.Names())
            ready = ready && library.Find(name)->Ready();
        if (ready) return true;
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
} // namespace

TEST(ClipRendering, AClipKnowsItsLengthAtOnceAndRendersWhatAnEagerRenderWould)
{
    SoundRecipe nanLength = Tone(0.1f);
    // A NaN length together with an infinite part start leaves no finite end to work out; the
    // table expects such a recipe to come to zero frames.
    nanLength.length = NAN;
    nanLength.parts.back().start = INFINITY;
    struct Case
    {
        const char* name;
        SoundRecipe recipe;
        AudioFormat format;
        std::size_t frames;
    };
    // Frames are seconds times rate, whatever the channel count: 0.5 s at 22050 Hz is 11025 in
    // stereo too. The 4000 Hz case expects 4410, which is 0.1 s at 44100 Hz, the rate used in
    // place of a refused one.
    const Case cases[] = {
        {"one-shot, mono", Tone(0.25f), {8000, 1}, 2000},
        {"loop, stereo", Tone(0.5f, true), {22050, 2}, 11025},
        {"rate the synthesiser refuses", Tone(0.1f), {4000, 1}, 4410},
        {"nothing to play", SoundRecipe{}, {44100, 1}, 0},
        {"length not a number", nanLength, {44100, 1}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const AudioClip clip(c.name, c.recipe, c.format);
        // Everything up to the Samples call must come first: Samples renders, and after it Ready
        // could no longer show that the length was worked out from the recipe alone.
        EXPECT_FALSE(clip.Ready());
        EXPECT_EQ(clip.Frames(), c.frames);
        EXPECT_EQ(clip.Loopable(), c.recipe.loop);
        EXPECT_FALSE(clip.Ready()) << "length and layout never render";
        EXPECT_EQ(clip.Samples(), Eager(c.recipe, c.format));
        EXPECT_TRUE(clip.Ready());
        // One value per channel per frame: the stereo case holds 11025 x 2 = 22050 samples.
        EXPECT_EQ(clip.Samples().size(), clip.Frames() * static_cast<std::size_t>(c.format.channels));
    }
}

TEST(ClipRendering, ThreadsAskingAtOnceShareOneRender)
{
    const SoundRecipe recipe = Tone(2.0f);
    const AudioClip clip("long", recipe, AudioFormat{44100, 1});
    std::vector<const std::int16_t*> seen(6, nullptr);
    {
        // A jthread joins when destroyed, so closing this block waits for all six before seen is
        // read. Each thread writes only its own slot, so the vector needs no lock.
        std::vector<std::jthread> askers;
        for (std::size_t i = 0; i < seen.size(); ++i)
            askers.emplace_back([&, i] { seen[i] = clip.Samples().data(); });
    }
    for (const std::int16_t* data : seen)
        EXPECT_EQ(data, clip.Samples().data());
    EXPECT_EQ(clip.Samples(), Eager(recipe, clip.Format())) << "rendered once, not twice into one buffer";
}

TEST(ClipRendering, TheBackgroundRendererReadiesEveryClipAndYieldsToWhoeverAsksFirst)
{
    ClipLibrary library(AudioFormat{44100, 1});
    // Started while the library is still empty, so the worker has to pick up every clip here as it
    // is added.
    library.RenderInBackground();
    library.AddAll(SmallSet());
    // Asked for at once, while the worker is still on the effects before it: rendered here, in full.
    const AudioClip& music = *library.Find("music");
    EXPECT_EQ(music.Samples(), Eager(Tone(6.0f, true), library.Format()));
    const AudioClip& late = library.Add("late", Tone(0.3f));
    EXPECT_TRUE(AllReadySoon(library)) << "clips added after the start are rendered too";
    EXPECT_EQ(late.Samples(), Eager(Tone(0.3f), library.Format()));
}

TEST(ClipRendering, ALibraryGoneWhileRenderingLetsTheClipInHandFinish)
{
    // The library is destroyed at the end of each pass, right after the set is added or, in the
    // second pass, a little later. Nothing is asserted: a crash or a hang is the failure.
    for (int i = 0; i < 3; ++i)
    {
        ClipLibrary library(AudioFormat{44100, 1});
        library.RenderInBackground();
        library.AddAll(SmallSet());
        if (i == 1) std::this_thread::sleep_for(std::chrono::milliseconds(20)); // mid-way through the set
    }
}

// Playing silently needs only a clip's length: a headless start renders nothing, every sound asked for is
// recorded the moment it is asked for, and one-shots last exactly as long as their clips would.
TEST(ClipRendering, HeadlessStartRendersNothingAndRecordsEverySoundAtOnce)
{
    AudioSystemDef def;
    def.headless = true;
    AudioSystem audio(def);
    audio.Clips().AddAll(SmallSet());
    const ClipLibrary& clips = audio.Clips();
    ASSERT_EQ(clips.Names().size(), SmallSet().size());
    const AudioClip& music = *clips.Find("music");
    const AudioClip& shot = *clips.Find("shot");
    EXPECT_EQ(clips.Format().channels, 1) << "the whole set is mono";

    const VoiceId m = audio.Play(music, 0.5f, true, AudioMixer::Music);
    const VoiceId s = audio.Play(shot, 0.8f, false, AudioMixer::Sounds);
    const auto& plays = audio.Recording()->Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "music");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(plays[1].clip, "shot");
    EXPECT_FLOAT_EQ(plays[1].volume, 0.8f);

    Time time;
    double elapsed = 0;
    // Stops one frame short of the clip's end: six frames of 1/60 s reach 0.1 s of the 0.11 s
    // shot, and the seventh, after the loop, passes it.
    while (elapsed + 1.0 / 60 < shot.Length())
    {
        time.BeginFrame(1.0f / 60);
        audio.Update(time);
        elapsed += 1.0 / 60;
        ASSERT_TRUE(audio.IsPlaying(s)) << "at " << elapsed << " s";
    }
    time.BeginFrame(1.0f / 60);
    audio.Update(time);
    EXPECT_FALSE(audio.IsPlaying(s));
    EXPECT_TRUE(audio.IsPlaying(m));
    for (const std::string& name : clips.Names())
        EXPECT_FALSE(clips.Find(name)->Ready()) << name;
}
