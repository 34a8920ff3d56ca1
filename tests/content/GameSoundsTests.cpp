#include "content/sounds/GameSounds.h"
#include "platform/audio/ClipLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

using namespace Veltmoor;
using namespace Veltmoor::Platform;

namespace
{
// Rendering the whole set once keeps the suite quick under the sanitizers.
const ClipLibrary& Library()
{
    static const std::unique_ptr<ClipLibrary> library = []
    {
        auto l = std::make_unique<ClipLibrary>(AudioFormat{44100, 2});
        l->AddAll(GameSounds::All());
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

// Loudness over the first and the last tenth of a clip, to tell a swell from a hit.
double Energy(const AudioClip& clip, double from, double to)
{
    const auto a = static_cast<std::size_t>(from * static_cast<double>(clip.Frames()));
    const auto b = static_cast<std::size_t>(to * static_cast<double>(clip.Frames()));
    double sum = 0;
    for (std::size_t f = a; f < b; ++f)
        sum += clip.SampleAt(f) * clip.SampleAt(f);
    return sum / static_cast<double>(std::max<std::size_t>(1, b - a));
}
} // namespace

TEST(GameSounds, EveryEffectIsShortSoftEdgedAndBelowFullScale)
{
    for (const char* name : {"shot",
                             "hit",
                             "zombie_die",
                             "coin",
                             "bonus",
                             "button",
                             "pause",
                             "resume",
                             "switch_on",
                             "switch_off",
                             "hint",
                             "win",
                             "lose",
                             "boss_roar",
                             "explosion",
                             "confetti",
                             "boss_shot",
                             "freeze",
                             "laser",
                             "zombie_jump_1",
                             "zombie_jump_2",
                             "ground_hit_1",
                             "ground_hit_2",
                             "ground_hit_3",
                             "zombie_appear_1",
                             "zombie_appear_2",
                             "zombie_clap_1",
                             "zombie_clap_2",
                             "zombie_dead_1",
                             "zombie_dead_2",
                             "last_zombie",
                             "purchase_1",
                             "purchase_2",
                             "purchase_3",
                             "roulette_spin"})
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
        // Every sound dies away: no effect is cut off at full loudness.
        EXPECT_LT(Energy(clip, 0.9, 1.0), Energy(clip, 0.0, 0.9)) << "fades out";
    }
    // The shot repeats many times a second; it must not be the loudest thing in the set, and at ten
    // volleys a second one shot is over before the next begins.
    EXPECT_LT(Peak(*Library().Find("shot")), Peak(*Library().Find("explosion")));
    EXPECT_LT(Library().Find("shot")->Length(), 0.1);
    // Bodies land all the time: a thud stays below the kill it follows.
    EXPECT_LT(Peak(*Library().Find("ground_hit_1")), Peak(*Library().Find("zombie_clap_1")));
}

TEST(GameSounds, VariantsOfOneSoundDiffer)
{
    for (const auto& [a, b] :
         {std::pair{"zombie_jump_1", "zombie_jump_2"}, std::pair{"ground_hit_1", "ground_hit_2"},
          std::pair{"ground_hit_2", "ground_hit_3"}, std::pair{"zombie_appear_1", "zombie_appear_2"},
          std::pair{"zombie_clap_1", "zombie_clap_2"}, std::pair{"zombie_dead_1", "zombie_dead_2"},
          std::pair{"purchase_1", "purchase_2"}, std::pair{"purchase_2", "purchase_3"}})
    {
        SCOPED_TRACE(std::string(a) + " / " + b);
        EXPECT_NE(Library().Find(a)->Samples(), Library().Find(b)->Samples());
    }
}

TEST(GameSounds, EveryNameIsUniqueSoSettingsCanNameAnyClip)
{
    const SoundSet set = GameSounds::All();
    EXPECT_EQ(Library().Names().size(), set.size()) << "no name of the set is dropped as a duplicate";
}

TEST(GameSounds, MusicLoopsWithoutASeam)
{
    const struct
    {
        const char* name;
        int bars;
        float tempo;
    } loops[] = {{GameSounds::NightMusic, GameSounds::NightLoopBars, GameSounds::NightLoopTempo},
                 {GameSounds::GraveyardMusic, GameSounds::GraveyardLoopBars, GameSounds::GraveyardLoopTempo}};
    for (const auto& loop : loops)
    {
        SCOPED_TRACE(loop.name);
        const AudioClip& music = *Library().Find(loop.name);
        EXPECT_TRUE(music.Loopable());
        const double bars = loop.bars * 4 * 60.0 / loop.tempo;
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
        const std::size_t beat = static_cast<std::size_t>(44100 * 60.0 / loop.tempo);
        for (std::size_t b = 0; b + beat <= music.Frames(); b += beat)
        {
            float loudest = 0;
            for (std::size_t f = b; f < b + beat; ++f)
                loudest = std::max(loudest, std::fabs(music.SampleAt(f)));
            EXPECT_GT(loudest, 0.1f) << "beat at frame " << b;
        }
    }
}
