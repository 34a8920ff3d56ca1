#pragma once
// Renders sound recipes into mono samples in -1..1, the same samples every time for the same recipe.
#include "platform/audio/SoundRecipe.h"

#include <vector>

namespace Veltmoor::Platform
{

class Synthesizer
{
public:
    /// Mono samples of `recipe` at `sampleRate` frames per second (8000..192000, else 44100 with a
    /// warning). Parts with a non-positive duration or a non-finite value are skipped with a warning.
    static std::vector<float> Render(const SoundRecipe& recipe, int sampleRate);

    /// Seconds the recipe lasts: its length, or the end of its last part.
    static float LengthOf(const SoundRecipe& recipe);
    /// How many samples Render makes of `recipe` at `sampleRate`, known without rendering; 0 for a
    /// length that is not a finite number.
    static std::size_t FrameCount(const SoundRecipe& recipe, int sampleRate);

    /// Mixes one part into `out` at its start; a loop wraps what runs past the end round to the start.
    static void RenderPart(const SynthPart& part, int sampleRate, std::vector<float>& out, bool wrap);
};

} // namespace Veltmoor::Platform
