#pragma once
// The sound set the game ships: short, soft-edged effects named by purpose, and a night-time music loop.
// Everything is a recipe, so the repository holds no recorded audio. Settings assets name clips by these
// names; sounds with variants are numbered from 1 ("ground_hit_1".."ground_hit_3") so a player can pick
// one at random and a pile of bodies never thuds twice alike.
#include "platform/audio/SoundRecipe.h"

namespace Veltmoor
{

class GameSounds
{
public:
    /// Name of the looping music track in the set.
    static constexpr const char* NightMusic = "music_night";
    static constexpr const char* GraveyardMusic = "music_graveyard";

    /// Every sound of the set with its name: "shot", "hit", "zombie_die", "coin", "bonus",
    /// the coins' "coin_pickup", "gold_paid" and "gold_offer_1..2", "button", "win",
    /// "confetti", "lose", "boss_roar", "explosion", "boss_shot", "freeze", "laser"; the zombies'
    /// "zombie_jump_1..2", "ground_hit_1..3", "zombie_appear_1..2", "zombie_clap_1..2", "zombie_dead_1..2",
    /// "zombie_laugh_1..2", "last_zombie"; the bonus box's "box_break_1..2"; the rising series of upgrade
    /// purchases "purchase_1..3"; the shop's "shop_buy"; the pause's "pause" and "resume", the settings'
    /// "switch_on" and "switch_off", the tutorial's "hint", the booster shop's "booster_buy", the roulette's
    /// "roulette_spin", the offline revenue's "offline_revenue", the reward case's "case_drone", "case_open"
    /// and "case_click"; and the two music loops.
    static Platform::SoundSet All();

    /// Four bars in A minor at 112 beats per minute: pulsing bass, a slow pad, soft drums and a plucked
    /// arpeggio with an echo. It repeats without a seam.
    static Platform::SoundRecipe NightLoop();
    static constexpr float NightLoopTempo = 112.0f;
    static constexpr int NightLoopBars = 4;

    /// Four bars in D minor at 92 beats per minute: a heartbeat kick, a breathing drone and a music-box
    /// melody. It repeats without a seam.
    static Platform::SoundRecipe GraveyardLoop();
    static constexpr float GraveyardLoopTempo = 92.0f;
    static constexpr int GraveyardLoopBars = 4;
};

} // namespace Veltmoor
