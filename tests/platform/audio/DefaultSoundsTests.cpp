#include "platform/audio/ClipLibrary.h"
#include "platform/audio/DefaultSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

using namespace Veltmoor::Platform;

namespace
{
// Rendering the whole set once keeps the suite quick under the sanitizers.
const ClipLibrary& Library()
{
    static const std::unique_ptr<ClipLibrary> library = []
    {
        auto l = std::make_unique<ClipLibrary>(AudioFormat{44100, 2});
        l->AddDefaults();
        return l;
    }();
    return *library;
}

int Peak(const AudioClip& clip)
{
    int peak = 0;
    for (std::int16_t s : clip.Samples())
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}
} // namespace

TEST(DefaultSounds, EveryGameSoundIsShortSoftEdgedAndBelowFullScale)
{
    for (const char* name : {"shot", "hit", "zombie_die", "coin", "bonus", "button", "win", "lose",
                             "boss_roar", "explosion", "freeze", "laser"})
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Library().Contains(name));
        const AudioClip& clip = *Library().Find(name);
        EXPECT_FALSE(clip.Loopable());
        EXPECT_GE(clip.Length(), 0.03);
        EXPECT_LE(clip.Length(), 2.0);
        const int peak = Peak(clip);
        EXPECT_GT(peak, 32767 / 4) << "audible";
        EXPECT_LT(peak, 32767 * 0.9) << "headroom below full scale";
        // Fade-in and fade-out: the edges are silent and the first millisecond stays quiet.
        EXPECT_EQ(clip.SampleAt(0), 0.0f);
        EXPECT_EQ(clip.SampleAt(clip.Frames() - 1), 0.0f);
        for (std::size_t f = 0; f < 44; ++f)
            ASSERT_LT(std::fabs(clip.SampleAt(f)), 0.1f) << "frame " << f;
    }
    // The shot repeats many times a second; it must not be the loudest thing in the set.
    EXPECT_LT(Peak(*Library().Find("shot")), Peak(*Library().Find("explosion")));
}

TEST(DefaultSounds, MusicLoopsWithoutASeam)
{
    const AudioClip& music = *Library().Find(DefaultSounds::NightMusic);
    EXPECT_TRUE(music.Loopable());
    const double bars = DefaultSounds::NightLoopBars * 4 * 60.0 / DefaultSounds::NightLoopTempo;
    EXPECT_NEAR(music.Length(), bars, 1.0 / 44100);
    EXPECT_LT(Peak(music), 32767 * 0.9);

    // The step from the last frame back to the first is no bigger than steps inside the loop usually are.
    float largest = 0;
    double mean = 0;
    for (std::size_t f = 1; f < music.Frames(); ++f)
    {
        const float step = std::fabs(music.SampleAt(f) - music.SampleAt(f - 1));
        largest = std::max(largest, step);
        mean += step;
    }
    mean /= static_cast<double>(music.Frames());
    const float seam = std::fabs(music.SampleAt(0) - music.SampleAt(music.Frames() - 1));
    EXPECT_LT(seam, 4 * mean + 1e-3) << "largest step inside: " << largest;
    // And it never goes quiet: a driving loop keeps its pulse through every beat.
    const std::size_t beat = static_cast<std::size_t>(44100 * 60.0 / DefaultSounds::NightLoopTempo);
    for (std::size_t b = 0; b + beat <= music.Frames(); b += beat)
    {
        float loudest = 0;
        for (std::size_t f = b; f < b + beat; ++f)
            loudest = std::max(loudest, std::fabs(music.SampleAt(f)));
        EXPECT_GT(loudest, 0.1f) << "beat at frame " << b;
    }
}

TEST(ClipLibrary, KeepsTheFirstClipOfAName)
{
    ClipLibrary library(AudioFormat{8000, 1});
    SoundRecipe a;
    a.length = 0.1f;
    SoundRecipe b;
    b.length = 0.2f;
    const AudioClip& first = library.Add("x", a);
    const AudioClip& again = library.Add("x", b);
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(first.Frames(), 800u);
    EXPECT_EQ(library.Find("missing"), nullptr);
    const AudioClip stranger("x", {0.0f}, library.Format());
    EXPECT_TRUE(library.Owns(first));
    EXPECT_FALSE(library.Owns(stranger)) << "same name, different clip";
}
