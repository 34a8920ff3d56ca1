#pragma once
// The sound set the game ships: short, soft-edged effects named by purpose, and a night-time music loop.
// Everything is a recipe, so the repository holds no recorded audio.
#include "platform/audio/SoundRecipe.h"

#include <string>
#include <utility>
#include <vector>

namespace Veltmoor::Platform
{

class DefaultSounds
{
public:
    /// Name of the looping music track in the set.
    static constexpr const char* NightMusic = "music_night";

    /// Every sound of the set with its name: "shot", "hit", "zombie_die", "coin", "bonus", "button", "win",
    /// "lose", "boss_roar", "explosion", "freeze", "laser", and the music loop.
    static std::vector<std::pair<std::string, SoundRecipe>> All();

    /// Four bars in A minor at 112 beats per minute: pulsing bass, a slow pad, soft drums and a plucked
    /// arpeggio with an echo. It repeats without a seam.
    static SoundRecipe NightLoop();
    static constexpr float NightLoopTempo = 112.0f;
    static constexpr int NightLoopBars = 4;
};

} // namespace Veltmoor::Platform
