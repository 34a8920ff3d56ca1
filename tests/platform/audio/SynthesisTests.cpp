/*
 * Builds small sound recipes in code, renders them to float samples and checks the result by
 * measurement rather than against stored audio. Two helpers make a recipe from one steady part.
 * Three others reduce the rendered samples to a pitch, a level and a brightness, which the tests
 * compare with numbers worked out from the recipe. The envelope is also checked by itself, point
 * by point, and the clip test covers the last step, from float samples to 16-bit frames.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/Envelope.h"
#include "platform/audio/Synthesizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>

using namespace Veltmoor::Platform;

namespace
{
constexpr int Rate = 44100;

// Every part setting comes from the caller; only the peak is set here. Length, loop and edge fade
// keep their defaults until a test changes them on the returned recipe.
SoundRecipe One(SynthPart part, float peak = 0.5f)
{
    SoundRecipe r;
    r.parts.push_back(std::move(part));
    r.peak = peak;
    return r;
}

SynthPart Steady(Waveform wave, float frequency, float seconds)
{
    SynthPart p;
    p.wave = wave;
    p.frequency = frequency;
    p.duration = seconds;
    // Attack, decay, sustain level and release: 1 ms ramps (about 44 samples) around a constant
    // full level, so measurements taken a little inside the part see an unchanging tone.
    p.envelope = {0.001f, 0, 1, 0.001f};
    return p;
}

// Upward zero crossings in [from, to) seconds, divided by the span: the fundamental of a periodic wave.
float Pitch(const std::vector<float>& s, float from, float to)
{
    const auto a = static_cast<std::size_t>(from * Rate), b = static_cast<std::size_t>(to * Rate);
    int crossings = 0;
    // Starts at a + 1 because each step looks back one sample. The caller must keep to * Rate
    // within the buffer. One crossing more or less shifts the result by 1 / (to - from): 1.25 Hz
    // over 0.8 s but 10 Hz over 0.1 s, which is why short windows get wider tolerances.
    for (std::size_t i = a + 1; i < b; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    return static_cast<float>(crossings) / (to - from);
}

float Rms(const std::vector<float>& s)
{
    // Summed in double so that tens of thousands of small squares do not lose precision. The
    // samples must not be empty, or this divides zero by zero.
    const double sum =
        std::accumulate(s.begin(), s.end(), 0.0, [](double acc, float v) { return acc + v * v; });
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// Mean step between neighbours against the overall level: grows with the share of high frequencies.
float Brightness(const std::vector<float>& s)
{
    double sum = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        sum += std::fabs(s[i] - s[i - 1]);
    // Dividing by the RMS cancels loudness, so sounds of different level can be compared. Pure
    // silence has no defined brightness, as both sides are zero.
    return static_cast<float>(sum / static_cast<double>(s.size())) / Rms(s);
}
} // namespace

TEST(Envelope, LevelFollowsAttackDecaySustainRelease)
{
    // With a duration of 1 s the release starts at 1.0 - 0.2 = 0.8 s. At 0.15 s the decay is
    // halfway from 1 to 0.5, giving 0.75. At 0.9 s the release is half done, yet the level is
    // 0.125, a quarter of the sustain: 0.5 × 0.5², so the fall is not a straight line.
    const Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
    const float duration = 1.0f;
    struct Point
    {
        float t, level;
    };
    for (const Point p : {Point{-0.1f, 0},
                          {0, 0},
                          {0.05f, 0.5f},
                          {0.1f, 1},
                          {0.15f, 0.75f},
                          {0.5f, 0.5f},
                          {0.8f, 0.5f},
                          {0.9f, 0.125f},
                          {1.0f, 0},
                          {1.2f, 0}})
        EXPECT_NEAR(e.Level(p.t, duration), p.level, 1e-4f) << "t=" << p.t;
    // A note shorter than its release still starts silent and ends silent.
    EXPECT_NEAR(e.Level(0, 0.1f), 0, 1e-6f);
    EXPECT_LT(e.Level(0.0999f, 0.1f), 0.01f);
}

std::string WaveName(const ::testing::TestParamInfo<Waveform>& info)
{
    static constexpr const char* names[] = {"Sine", "Square", "Triangle", "Saw", "Noise"};
    // The enumerator's value is the index, so the table must keep the enum's order or cases would
    // run under the wrong name.
    return names[static_cast<int>(info.param)];
}

class WaveformPitch : public ::testing::TestWithParam<Waveform>
{
};

TEST_P(WaveformPitch, SteadyToneHasItsFrequency)
{
    const auto s = Synthesizer::Render(One(Steady(GetParam(), 440, 1.0f)), Rate);
    ASSERT_EQ(s.size(), static_cast<std::size_t>(Rate));
    // The window leaves out the ramps at both ends. 440 Hz gives 352 crossings in 0.8 s, and a
    // tolerance of 3 Hz allows two crossings either way.
    EXPECT_NEAR(Pitch(s, 0.1f, 0.9f), 440, 3);
}

// Noise is left out because it has no fundamental to measure.
INSTANTIATE_TEST_SUITE_P(Synthesizer, WaveformPitch,
                         ::testing::Values(Waveform::Sine, Waveform::Square, Waveform::Triangle,
                                           Waveform::Saw),
                         WaveName);

TEST(Synthesizer, PitchSlideAndArpeggioMoveThePitch)
{
    SynthPart slide = Steady(Waveform::Sine, 200, 1.0f);
    // From 200 to 800 Hz is two octaves in one second, so the pitch at time t is 200 × 2^(2t):
    // about 283 Hz at 0.25 s and 566 Hz at 0.75 s, the middles of the two windows below.
    slide.endFrequency = 800;
    const auto s = Synthesizer::Render(One(slide), Rate);
    // An even glide in octaves: a quarter of the way it has risen half an octave.
    EXPECT_NEAR(Pitch(s, 0.2f, 0.3f), 200 * std::exp2(0.5f), 15);
    EXPECT_NEAR(Pitch(s, 0.7f, 0.8f), 200 * std::exp2(1.5f), 25);

    SynthPart arp = Steady(Waveform::Sine, 440, 0.8f);
    // Offsets are in semitones, so 12 doubles 440 to 880 Hz. After the second step, at 0.4 s, the
    // pattern starts again from 0. The windows stay 0.02 s away from each change so that they
    // never mix two pitches.
    arp.arpeggio = {0, 12};
    arp.arpeggioStep = 0.2f;
    const auto a = Synthesizer::Render(One(arp), Rate);
    EXPECT_NEAR(Pitch(a, 0.02f, 0.18f), 440, 15);
    EXPECT_NEAR(Pitch(a, 0.22f, 0.38f), 880, 15);
    EXPECT_NEAR(Pitch(a, 0.42f, 0.58f), 440, 15);
}

TEST(Synthesizer, FiltersShapeNoise)
{
    // The three recipes share one seed and differ only in their filter, so a change in brightness
    // can come only from the filtering.
    const SynthPart white = Steady(Waveform::Noise, 0, 0.5f);
    SynthPart dark = white;
    dark.lowPass = 500;
    SynthPart thin = white;
    thin.highPass = 8000;
    const auto w = Synthesizer::Render(One(white), Rate);
    const auto d = Synthesizer::Render(One(dark), Rate);
    const auto t = Synthesizer::Render(One(thin), Rate);
    EXPECT_LT(Brightness(d), Brightness(w) * 0.2f);
    EXPECT_GT(Brightness(t), Brightness(w) * 1.1f);
    EXPECT_EQ(w, Synthesizer::Render(One(white), Rate)) << "the same seed renders the same noise";
    SynthPart other = white;
    // Works only while the default seed is something other than 2.
    other.seed = 2;
    EXPECT_NE(w, Synthesizer::Render(One(other), Rate));
}

TEST(Synthesizer, PartsLayerOnOneTimeline)
{
    SoundRecipe r;
    r.parts = {Steady(Waveform::Sine, 300, 0.2f), Steady(Waveform::Sine, 600, 0.2f)};
    // The recipe sets no length, so the buffer runs to the end of the latest part: 0.5 + 0.2 = 0.7
    // s, or 30870 samples.
    r.parts[1].start = 0.5f;
    const auto s = Synthesizer::Render(r, Rate);
    ASSERT_EQ(s.size(), static_cast<std::size_t>(0.7f * Rate));
    const auto span = [&](float a, float b)
    {
        return std::vector<float>(s.begin() + static_cast<long>(a * Rate),
                                  s.begin() + static_cast<long>(b * Rate));
    };
    EXPECT_GT(Rms(span(0.02f, 0.18f)), 0.1f);
    EXPECT_LT(Rms(span(0.21f, 0.49f)), 1e-6f) << "silence between the parts";
    EXPECT_NEAR(Pitch(s, 0.52f, 0.68f), 600, 15);
}

TEST(Synthesizer, LoopWrapsTailsAndOneShotFadesItsEdges)
{
    SynthPart tail = Steady(Waveform::Sine, 300, 0.4f);
    // The part runs from 0.8 to 1.2 s in a loop of 1 s, so its last 0.2 s must be mixed in at the
    // start instead of being cut off.
    tail.start = 0.8f;
    SoundRecipe loop = One(tail);
    loop.length = 1.0f;
    loop.loop = true;
    const auto l = Synthesizer::Render(loop, Rate);
    ASSERT_EQ(l.size(), static_cast<std::size_t>(Rate));
    // At 0.1 s a 300 Hz sine that began at phase zero has done 90 whole cycles and is at a zero
    // crossing. Forty samples on, of 147 in a period, it is close to its crest.
    EXPECT_GT(std::fabs(l[static_cast<std::size_t>(0.1f * Rate) + 40]), 0.0f)
        << "the tail plays at the start";
    // The last and first samples are neighbours when the loop repeats. A 300 Hz sine of amplitude
    // 0.5 moves at most about 0.021 per sample, so 0.05 leaves room for an ordinary step but not
    // for a jump.
    EXPECT_LT(std::fabs(l.back() - l.front()), 0.05f) << "no seam where the loop repeats";

    SoundRecipe shot = One(Steady(Waveform::Square, 300, 0.3f), 0.9f);
    shot.edgeFade = 0.01f;
    const auto s = Synthesizer::Render(shot, Rate);
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_EQ(s.back(), 0.0f);
    float peak = 0;
    for (float v : s)
        peak = std::max(peak, std::fabs(v));
    // The fade reaches exact zero at both ends, yet the loudest sample still has the peak the
    // recipe asked for.
    EXPECT_NEAR(peak, 0.9f, 1e-5f);
}

TEST(Synthesizer, BadInputIsSkippedNotFatal)
{
    SoundRecipe r;
    // Only the first part is usable. The negative duration and the NaN frequency must add neither
    // length nor NaN samples to the mix.
    r.parts = {Steady(Waveform::Sine, 440, 0.1f), Steady(Waveform::Sine, 440, -1),
               Steady(Waveform::Sine, NAN, 0.1f)};
    const auto s = Synthesizer::Render(r, Rate);
    EXPECT_EQ(s.size(), static_cast<std::size_t>(0.1f * Rate));
    for (float v : s)
        ASSERT_TRUE(std::isfinite(v));
    EXPECT_TRUE(Synthesizer::Render(SoundRecipe{}, Rate).empty());
    EXPECT_EQ(Synthesizer::Render(One(Steady(Waveform::Sine, 440, 0.1f)), 0).size(), 4410u)
        << "a silly sample rate falls back to 44100";
}

TEST(AudioClip, StoresSixteenBitFramesInTheDeviceLayout)
{
    // Five mono samples become five stereo frames, so frame n sits at indices 2n and 2n + 1, and
    // index 4 below is the third input.
    const AudioClip clip("c", {0.0f, 0.5f, -1.0f, 2.0f, NAN}, AudioFormat{22050, 2});
    EXPECT_EQ(clip.Frames(), 5u);
    ASSERT_EQ(clip.Samples().size(), 10u);
    EXPECT_NEAR(clip.Length(), 5.0 / 22050, 1e-9);
    EXPECT_EQ(clip.Samples()[2], clip.Samples()[3]) << "mono is copied to both channels";
    // Full scale is 32767: 0.5 × 32767 = 16383.5, which rounds up to 16384. The same factor takes
    // -1 to -32767, so the range is symmetric.
    EXPECT_EQ(clip.Samples()[2], 16384);
    EXPECT_EQ(clip.Samples()[4], -32767);
    EXPECT_EQ(clip.Samples()[6], 32767) << "beyond full scale is clamped";
    EXPECT_EQ(clip.Samples()[8], 0) << "not a number becomes silence";
    // Reading beyond the five frames gives silence.
    EXPECT_EQ(clip.SampleAt(99), 0.0f);
}
