#pragma once
// Plain descriptions of synthesised sounds: a recipe layers parts (tones or noise with an envelope, a
// pitch slide, an arpeggio and simple filters) on one timeline. Built by code, rendered by Synthesizer.
#include "platform/audio/Envelope.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Veltmoor::Platform
{

enum class Waveform
{
    Sine,
    Square,
    Triangle,
    Saw,
    Noise
};

/// One layer of a sound. Times in seconds, frequencies in Hz, gains 0..1.
struct SynthPart
{
    Waveform wave = Waveform::Sine;
    /// Pitch at the part's start; ignored by noise.
    float frequency = 440;
    /// Pitch at the part's end (an even glide in octaves); 0 keeps the pitch.
    float endFrequency = 0;
    /// Semitone steps added to the pitch in turn, one every `arpeggioStep` seconds; empty for none.
    std::vector<float> arpeggio;
    float arpeggioStep = 0.06f;
    /// Share of a square wave's period spent high, 0.05..0.95.
    float duty = 0.5f;
    /// Where the part starts on the sound's timeline, and how long it lasts (release included).
    float start = 0;
    float duration = 0.2f;
    /// Peak level before the recipe's normalisation.
    float gain = 0.5f;
    Envelope envelope;
    /// Cut-offs of a gentle two-pole low-pass and a one-pole high-pass; 0 switches either off.
    float lowPass = 0;
    float highPass = 0;
    /// Seed of the noise generator, so a recipe renders the same samples every time.
    std::uint32_t seed = 1;
};

struct SoundRecipe
{
    std::vector<SynthPart> parts;
    /// Seconds of the sound; 0 lasts until the last part ends.
    float length = 0;
    /// Level of the loudest sample after rendering (full scale is 1); keeps the set evenly loud.
    float peak = 0.7f;
    /// Low-pass over the whole mix, Hz; 0 for none.
    float lowPass = 0;
    /// A loop wraps the tails of late parts round to its start so it repeats without a seam; it gets no
    /// edge fades. A one-shot fades in and out over `edgeFade` seconds so it never clicks.
    bool loop = false;
    float edgeFade = 0.004f;
};

/// Named recipes, in the order they should be added (and rendered): what a game hands the clip library.
using SoundSet = std::vector<std::pair<std::string, SoundRecipe>>;

} // namespace Veltmoor::Platform
