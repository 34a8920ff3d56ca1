/*
 * Turns a recipe into normalised mono samples. Render sizes the buffer with FrameCount, lets
 * RenderPart add each part to it, then filters the mix, fades the ends of a one-shot and scales
 * the result. Scaling comes last, so filters, fades and overlapping parts cannot shift the final
 * peak. Each part has its own phase, filter state and seeded noise, so parts do not disturb one
 * another and a repeated render gives the same samples.
 */
#include "platform/audio/Synthesizer.h"

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform
{
namespace
{
constexpr double TwoPi = 6.283185307179586;

// Smooths the jump of a square or saw wave over one sample so high notes do not buzz with aliases.
double PolyBlep(double phase, double step)
{
    // Phase and step are in cycles, with step the advance per sample. The correction is -1 just
    // after the wrap and nears +1 just before it; at step 0.1, phase 0.05 gives -0.25 and phase
    // 0.95 gives 0.25.
    if (phase < step)
    {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step)
    {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

double Oscillate(const SynthPart& part, double phase, double step, Random& noise)
{
    switch (part.wave)
    {
    case Waveform::Sine:
        return std::sin(TwoPi * phase);
    case Waveform::Triangle:
        return 1 - 4 * std::fabs(phase - 0.5);
    case Waveform::Saw:
        // The saw falls at the wrap, so the correction is subtracted: at phase 0 the value is -1 +
        // 1 = 0, the middle of the jump.
        return 2 * phase - 1 - PolyBlep(phase, step);
    case Waveform::Square:
    {
        const double duty = std::clamp(static_cast<double>(part.duty), 0.05, 0.95);
        double v = phase < duty ? 1 : -1;
        v += PolyBlep(phase, step);
        // The square also falls at `duty`. Shifting the phase puts that edge at 0, where PolyBlep
        // expects it: with duty 0.25, phase 0.25 becomes 0.
        v -= PolyBlep(std::fmod(phase + 1 - duty, 1.0), step);
        return v;
    }
    case Waveform::Noise:
        return noise.Value() * 2 - 1;
    }
    return 0;
}

double Coefficient(float cutoff, int sampleRate)
{
    // Share of the gap to the input that a one-pole filter closes per sample: about 0.133 for 1000
    // Hz at 44100. It stays below 1, so the filter cannot overshoot.
    return 1 - std::exp(-TwoPi * static_cast<double>(cutoff) / sampleRate);
}

int UsableRate(int sampleRate)
{
    return sampleRate < 8000 || sampleRate > 192000 ? 44100 : sampleRate;
}

bool Finite(const SynthPart& p)
{
    for (float v :
         {p.frequency, p.endFrequency, p.arpeggioStep, p.duty, p.start, p.duration, p.gain, p.lowPass,
          p.highPass, p.envelope.attack, p.envelope.decay, p.envelope.sustain, p.envelope.release})
        if (!std::isfinite(v)) return false;
    for (float v : p.arpeggio)
        if (!std::isfinite(v)) return false;
    return true;
}

void LowPass(std::vector<float>& samples, double a, int passes)
{
    for (int pass = 0; pass < passes; ++pass)
    {
        // Each pass starts from silence and filters the previous pass's output; two passes make
        // the two-pole slope.
        double y = 0;
        for (float& s : samples)
        {
            y += a * (s - y);
            s = static_cast<float>(y);
        }
    }
}
} // namespace

float Synthesizer::LengthOf(const SoundRecipe& recipe)
{
    // An explicit length wins even if parts run past it; RenderPart then cuts them off, or wraps
    // them in a loop.
    if (recipe.length > 0) return recipe.length;
    float end = 0;
    for (const SynthPart& p : recipe.parts)
        if (p.duration > 0) end = std::max(end, p.start + p.duration);
    return end;
}

std::size_t Synthesizer::FrameCount(const SoundRecipe& recipe, int sampleRate)
{
    const float length = LengthOf(recipe);
    if (!std::isfinite(length) || !(length > 0)) return 0;
    // Uses the same fallback rate as Render, so the count matches the rendered size even for a
    // rate out of range.
    return static_cast<std::size_t>(std::llround(length * static_cast<float>(UsableRate(sampleRate))));
}

void Synthesizer::RenderPart(const SynthPart& part, int sampleRate, std::vector<float>& out, bool wrap)
{
    // Written as a negation so that a NaN duration is caught too. An empty buffer must stop here,
    // as wrapping divides by its size.
    if (!(part.duration > 0) || !Finite(part) || out.empty())
    {
        Log::Warning("Synthesizer: skipped a part with duration ", part.duration, " or a non-finite value");
        return;
    }
    const auto frames = static_cast<std::size_t>(std::lround(part.duration * sampleRate));
    const auto first = static_cast<long long>(std::lround(std::max(0.0f, part.start) * sampleRate));
    std::vector<float> voice(frames);
    Random noise(part.seed);
    // The floor of 1 Hz keeps the logarithm below defined for a zero or negative pitch.
    const double f0 = std::max(1.0f, part.frequency);
    const double f1 = part.endFrequency > 0 ? part.endFrequency : f0;
    // Gliding in octaves sounds even: from 440 to 880 Hz the midpoint is 440 * 2^0.5, about 622
    // Hz, not 660.
    const double octaves = std::log2(f1 / f0);
    const double step = part.arpeggioStep > 0 ? part.arpeggioStep : 0.06;
    double phase = 0;
    for (std::size_t i = 0; i < frames; ++i)
    {
        const double t = static_cast<double>(i) / sampleRate;
        double f = octaves == 0 ? f0 : f0 * std::exp2(octaves * t / part.duration);
        // Steps multiply the gliding pitch. With {0, 4, 7} and 0.06 s steps, t = 0.13 picks 7
        // semitones, a factor of about 1.5, and t = 0.2 is back at 0.
        if (!part.arpeggio.empty())
            f *= std::exp2(part.arpeggio[static_cast<std::size_t>(t / step) % part.arpeggio.size()] / 12.0);
        // Half a cycle per sample is the highest pitch the rate can carry.
        const double inc = std::min(f / sampleRate, 0.5);
        voice[i] = static_cast<float>(Oscillate(part, phase, inc, noise));
        phase += inc;
        // Adding up the phase, rather than computing it from t, keeps the wave unbroken when the
        // pitch changes. It must stay in 0..1 for Oscillate.
        phase -= std::floor(phase);
    }
    if (part.highPass > 0)
    {
        const double a = Coefficient(part.highPass, sampleRate);
        double low = 0;
        for (float& s : voice)
        {
            low += a * (s - low);
            // What the low-pass follows is taken away, which leaves the part above the cut-off.
            s = static_cast<float>(s - low);
        }
    }
    if (part.lowPass > 0) LowPass(voice, Coefficient(part.lowPass, sampleRate), 2);

    const long long size = static_cast<long long>(out.size());
    const float gain = Mathf::Clamp(part.gain, 0.0f, 4.0f);
    for (std::size_t i = 0; i < frames; ++i)
    {
        long long at = first + static_cast<long long>(i);
        if (at >= size)
        {
            if (!wrap) break;
            // In a loop of 1000 samples, a part starting at 900 puts its sample 250 at 150.
            at %= size;
        }
        // Time within the part, not in the buffer, so a wrapped tail goes on with its release.
        const float t = static_cast<float>(i) / sampleRate;
        out[static_cast<std::size_t>(at)] += voice[i] * gain * part.envelope.Level(t, part.duration);
    }
}

std::vector<float> Synthesizer::Render(const SoundRecipe& recipe, int sampleRate)
{
    if (UsableRate(sampleRate) != sampleRate)
    {
        Log::Warning("Synthesizer: sample rate ", sampleRate, " is out of range; rendering at 44100");
        sampleRate = 44100;
    }
    std::vector<float> out(FrameCount(recipe, sampleRate));
    if (out.empty()) return out;
    for (const SynthPart& part : recipe.parts)
        RenderPart(part, sampleRate, out, recipe.loop);

    if (recipe.lowPass > 0)
    {
        const double a = Coefficient(recipe.lowPass, sampleRate);
        if (recipe.loop)
        {
            // Run the filter over the loop twice and keep the second pass, so its state at the start
            // is what the end of the previous repeat leaves behind and the seam stays smooth.
            std::vector<float> twice(out);
            twice.insert(twice.end(), out.begin(), out.end());
            LowPass(twice, a, 1);
            std::copy(twice.begin() + static_cast<std::ptrdiff_t>(out.size()), twice.end(), out.begin());
        }
        else
        {
            LowPass(out, a, 1);
        }
    }

    if (!recipe.loop)
    {
        // At most half the sound, so the two fades never overlap; 0.004 s at 44100 gives 176
        // samples.
        const auto fade =
            std::min(out.size() / 2, static_cast<std::size_t>(std::max(0.0f, recipe.edgeFade) * sampleRate));
        for (std::size_t i = 0; i < fade; ++i)
        {
            // Raised cosine: the first and the last sample are exactly silent.
            const float g =
                0.5f - 0.5f * std::cos(Mathf::Pi * static_cast<float>(i) / static_cast<float>(fade));
            out[i] *= g;
            out[out.size() - 1 - i] *= g;
        }
    }

    float peak = 0;
    for (float s : out)
        peak = std::max(peak, std::fabs(s));
    // A silent mix stays as it is, since scaling it would divide by zero.
    if (peak > 0)
    {
        const float scale = Mathf::Clamp(recipe.peak, 0.0f, 0.98f) / peak;
        for (float& s : out)
            s *= scale;
    }
    return out;
}

} // namespace Veltmoor::Platform
