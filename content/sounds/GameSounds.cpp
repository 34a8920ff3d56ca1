#include "content/sounds/GameSounds.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace Veltmoor
{

using Platform::Envelope;
using Platform::SoundRecipe;
using Platform::SoundSet;
using Platform::SynthPart;
using Platform::Waveform;
namespace
{
float Midi(float note)
{
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

SynthPart Part(Waveform wave, float frequency, float start, float duration, float gain, Envelope envelope,
               float lowPass = 0)
{
    SynthPart p;
    p.wave = wave;
    p.frequency = frequency;
    p.start = start;
    p.duration = duration;
    p.gain = gain;
    p.envelope = envelope;
    p.lowPass = lowPass;
    return p;
}

SynthPart Slide(SynthPart p, float endFrequency)
{
    p.endFrequency = endFrequency;
    return p;
}

SynthPart Arp(SynthPart p, std::vector<float> steps, float stepSeconds)
{
    p.arpeggio = std::move(steps);
    p.arpeggioStep = stepSeconds;
    return p;
}

SynthPart Filtered(SynthPart p, float lowPass, float highPass, std::uint32_t seed = 1)
{
    p.lowPass = lowPass;
    p.highPass = highPass;
    p.seed = seed;
    return p;
}

SoundRecipe Sound(std::vector<SynthPart> parts, float peak)
{
    SoundRecipe r;
    r.parts = std::move(parts);
    r.peak = peak;
    return r;
}

// Shots fire up to ten times a second, so they are the quietest and shortest of the set: a bright "pew"
// that is over before the next volley (under 0.1 s), with only a touch of low end so a stream of them
// does not turn into a drone.
SoundRecipe Shot()
{
    SynthPart pew =
        Slide(Part(Waveform::Square, 1250, 0, 0.07f, 0.45f, {0.001f, 0.02f, 0.35f, 0.03f}, 4200), 380);
    pew.duty = 0.3f;
    return Sound(
        {pew,
         Filtered(Part(Waveform::Noise, 0, 0, 0.035f, 0.3f, {0.001f, 0.012f, 0.25f, 0.015f}), 5000, 900, 11),
         Slide(Part(Waveform::Sine, 190, 0, 0.05f, 0.25f, {0.001f, 0.02f, 0.4f, 0.02f}), 90)},
        0.4f);
}

// A wet smack on a body: a short falling thump under a burst of mid-range noise.
SoundRecipe Hit()
{
    return Sound(
        {Slide(Part(Waveform::Sine, 260, 0, 0.09f, 0.6f, {0.001f, 0.03f, 0.3f, 0.05f}), 90),
         Filtered(Part(Waveform::Noise, 0, 0, 0.06f, 0.45f, {0.001f, 0.015f, 0.3f, 0.035f}), 2200, 300, 12),
         Slide(Part(Waveform::Triangle, 520, 0, 0.03f, 0.2f, {0.001f, 0.01f, 0.2f, 0.015f}), 300)},
        0.5f);
}

// A falling, wobbling groan: the small arpeggio bends the pitch back and forth like a gurgle.
SoundRecipe ZombieDie()
{
    const Envelope groan{0.01f, 0.1f, 0.7f, 0.25f};
    return Sound({Arp(Slide(Part(Waveform::Saw, 190, 0, 0.5f, 0.5f, groan, 1400), 65), {0, -0.6f}, 0.035f),
                  Slide(Part(Waveform::Saw, 196, 0, 0.5f, 0.3f, groan, 1000), 68),
                  Filtered(Part(Waveform::Noise, 0, 0, 0.35f, 0.25f, {0.01f, 0.1f, 0.5f, 0.2f}), 500, 0, 13)},
                 0.55f);
}

SoundRecipe Coin()
{
    const Envelope ping{0.002f, 0.08f, 0.45f, 0.15f};
    SynthPart body = Arp(Part(Waveform::Square, Midi(83), 0, 0.32f, 0.35f, ping, 5000), {0, 5}, 0.07f);
    body.duty = 0.25f;
    return Sound({body, Arp(Part(Waveform::Sine, Midi(95), 0, 0.32f, 0.2f, ping), {0, 5}, 0.07f)}, 0.55f);
}

// Coins are taken several a second during a good wave: a tiny, bright two-step tick, quieter and shorter
// than the bonus coin, so a stream of them sparkles instead of buzzing.
SoundRecipe CoinPickup()
{
    const float note = 86;
    const Envelope tick{0.001f, 0.04f, 0.3f, 0.06f};
    SynthPart body = Arp(Part(Waveform::Square, Midi(note), 0, 0.12f, 0.25f, tick, 6000), {0, 7}, 0.04f);
    body.duty = 0.2f;
    return Sound({body, Arp(Part(Waveform::Sine, Midi(note + 12), 0, 0.12f, 0.18f, tick), {0, 7}, 0.04f)},
                 0.4f);
}

// The lost level's gold arrives: a cascade of coin pings falling into a pile, over a warm chord.
SoundRecipe GoldPaid()
{
    const Envelope ping{0.002f, 0.06f, 0.4f, 0.12f};
    std::vector<SynthPart> parts;
    const float notes[] = {88, 91, 86, 93, 89, 95, 91, 96};
    for (int i = 0; i < 8; ++i)
    {
        SynthPart coin =
            Part(Waveform::Square, Midi(notes[i]), 0.06f * static_cast<float>(i), 0.14f, 0.18f, ping, 6000);
        coin.duty = 0.25f;
        parts.push_back(coin);
    }
    const Envelope pad{0.02f, 0.2f, 0.5f, 0.35f};
    parts.push_back(Part(Waveform::Triangle, Midi(64), 0, 0.7f, 0.3f, pad));
    parts.push_back(Part(Waveform::Triangle, Midi(68), 0, 0.7f, 0.22f, pad));
    parts.push_back(Part(Waveform::Triangle, Midi(71), 0, 0.7f, 0.2f, pad));
    return Sound(std::move(parts), 0.6f);
}

// The offer opens: a soft upward shimmer that asks for a look without sounding like a win.
SoundRecipe GoldOffer(float root)
{
    const Envelope swell{0.03f, 0.15f, 0.55f, 0.2f};
    return Sound(
        {Arp(Part(Waveform::Sine, Midi(root), 0, 0.5f, 0.4f, swell), {0, 4, 7, 11}, 0.09f),
         Arp(Part(Waveform::Triangle, Midi(root + 12), 0, 0.5f, 0.15f, swell, 4000), {0, 4, 7, 11}, 0.09f)},
        0.5f);
}

SoundRecipe Bonus()
{
    const Envelope rise{0.003f, 0.1f, 0.6f, 0.15f};
    const std::vector<float> major{0, 4, 7, 12};
    SynthPart edge = Arp(Part(Waveform::Square, Midi(72), 0, 0.45f, 0.15f, rise, 3000), major, 0.07f);
    edge.duty = 0.125f;
    return Sound({Arp(Part(Waveform::Triangle, Midi(72), 0, 0.45f, 0.5f, rise), major, 0.07f), edge,
                  Arp(Part(Waveform::Sine, Midi(84), 0, 0.45f, 0.15f, rise), major, 0.07f)},
                 0.6f);
}

// Ice letting go: a falling chime over a soft drip of filtered noise, the freeze played backwards in spirit.
SoundRecipe Thaw()
{
    return Sound(
        {Arp(Part(Waveform::Sine, Midi(88), 0, 0.6f, 0.3f, {0.01f, 0.1f, 0.5f, 0.3f}), {12, 7, 0, -5}, 0.07f),
         Slide(Part(Waveform::Triangle, 1200, 0.05f, 0.4f, 0.15f, {0.01f, 0.1f, 0.4f, 0.2f}), 500),
         Filtered(Part(Waveform::Noise, 0, 0, 0.5f, 0.1f, {0.02f, 0.1f, 0.4f, 0.3f}), 5000, 1500, 29)},
        0.45f);
}

// A crate giving way: a dry crack of filtered noise over a short hollow knock, then splinters.
SoundRecipe BoxBreak(float knock, std::uint32_t seed)
{
    return Sound(
        {Slide(Part(Waveform::Triangle, knock, 0, 0.12f, 0.5f, {0.001f, 0.04f, 0.3f, 0.05f}), knock * 0.6f),
         Filtered(Part(Waveform::Noise, 0, 0, 0.09f, 0.8f, {0.001f, 0.02f, 0.2f, 0.05f}), 4200, 600, seed),
         Filtered(Part(Waveform::Noise, 0, 0.06f, 0.22f, 0.35f, {0.002f, 0.05f, 0.25f, 0.1f}), 2600, 900,
                  seed + 7)},
        0.55f);
}

SoundRecipe Button()
{
    return Sound({Slide(Part(Waveform::Sine, 1400, 0, 0.05f, 0.5f, {0.002f, 0.02f, 0.3f, 0.02f}), 900),
                  Part(Waveform::Triangle, 700, 0, 0.04f, 0.2f, {0.002f, 0.02f, 0.3f, 0.02f})},
                 0.45f);
}

// Rising fanfare G4 C5 E5 G5 that settles on a held C major chord.
SoundRecipe Win()
{
    const Envelope note{0.005f, 0.08f, 0.7f, 0.2f};
    std::vector<SynthPart> parts;
    const float notes[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i)
    {
        const float start = 0.12f * static_cast<float>(i);
        const float length = i == 3 ? 0.9f : 0.22f;
        parts.push_back(Part(Waveform::Triangle, Midi(notes[i]), start, length, 0.5f, note));
        SynthPart edge = Part(Waveform::Square, Midi(notes[i]), start, length, 0.15f, note, 2500);
        edge.duty = 0.25f;
        parts.push_back(edge);
    }
    for (float n : {72.0f, 76.0f})
        parts.push_back(Part(Waveform::Triangle, Midi(n), 0.36f, 0.9f, 0.25f, {0.02f, 0.1f, 0.7f, 0.4f}));
    return Sound(std::move(parts), 0.65f);
}

// Falling minor steps G4 Eb4 C4, the last one sagging a semitone.
SoundRecipe Lose()
{
    const Envelope note{0.01f, 0.08f, 0.7f, 0.15f};
    std::vector<SynthPart> parts;
    const float notes[] = {67, 63, 60};
    for (int i = 0; i < 3; ++i)
    {
        const float start = 0.28f * static_cast<float>(i);
        const float length = i == 2 ? 0.7f : 0.3f;
        const float end = i == 2 ? Midi(59) : 0;
        parts.push_back(
            Slide(Part(Waveform::Triangle, Midi(notes[i]), start, length, 0.5f, note, 1800), end));
        parts.push_back(Slide(Part(Waveform::Sine, Midi(notes[i] - 12), start, length, 0.3f, note), end / 2));
    }
    return Sound(std::move(parts), 0.6f);
}

// Two detuned saws beat against each other into a growl over a sub and a breath of noise.
SoundRecipe BossRoar()
{
    const Envelope roar{0.08f, 0.2f, 0.8f, 0.5f};
    return Sound(
        {Arp(Slide(Part(Waveform::Saw, 85, 0, 1.3f, 0.5f, roar, 1200), 55), {0, 0.5f, 0, -0.5f}, 0.045f),
         Slide(Part(Waveform::Saw, 88, 0, 1.3f, 0.4f, roar, 1000), 57),
         Slide(Part(Waveform::Square, 42, 0, 1.3f, 0.3f, roar, 300), 30),
         Filtered(Part(Waveform::Noise, 0, 0, 1.2f, 0.3f, {0.1f, 0.2f, 0.6f, 0.5f}), 900, 0, 14)},
        0.7f);
}

// A boss shell leaves with a deep, hollow "thoomp": far below the turret's pew, so the player hears a
// threat coming rather than their own fire.
SoundRecipe BossShot()
{
    return Sound(
        {Slide(Part(Waveform::Square, 260, 0, 0.16f, 0.4f, {0.002f, 0.05f, 0.4f, 0.08f}, 1400), 90),
         Filtered(Part(Waveform::Noise, 0, 0, 0.1f, 0.25f, {0.001f, 0.03f, 0.3f, 0.05f}), 1800, 300, 29),
         Slide(Part(Waveform::Sine, 120, 0, 0.18f, 0.45f, {0.002f, 0.06f, 0.5f, 0.08f}), 50)},
        0.45f);
}

SoundRecipe Explosion()
{
    return Sound(
        {Filtered(Part(Waveform::Noise, 0, 0, 0.25f, 0.8f, {0.001f, 0.08f, 0.3f, 0.15f}), 2500, 0, 15),
         Filtered(Part(Waveform::Noise, 0, 0, 0.9f, 0.6f, {0.003f, 0.2f, 0.5f, 0.6f}), 400, 0, 16),
         Slide(Part(Waveform::Sine, 110, 0, 0.5f, 0.5f, {0.002f, 0.1f, 0.6f, 0.3f}), 35)},
        0.7f);
}

// Party poppers: two bright cracks of filtered noise and a glittering run of high sine blips after them.
SoundRecipe Confetti()
{
    const Envelope crack{0.001f, 0.03f, 0.2f, 0.06f};
    const Envelope glitter{0.002f, 0.04f, 0.4f, 0.1f};
    return Sound(
        {Filtered(Part(Waveform::Noise, 0, 0, 0.12f, 0.7f, crack), 6000, 900, 61),
         Filtered(Part(Waveform::Noise, 0, 0.09f, 0.12f, 0.55f, crack), 7000, 1200, 62),
         Arp(Part(Waveform::Sine, Midi(96), 0.08f, 0.5f, 0.18f, glitter), {0, 7, 4, 12, 7, 16}, 0.06f)},
        0.55f);
}

// High glassy arpeggios over a hiss of high noise.
SoundRecipe Freeze()
{
    return Sound(
        {Arp(Part(Waveform::Sine, Midi(91), 0, 0.7f, 0.35f, {0.01f, 0.1f, 0.6f, 0.35f}),
             {0, 7, 12, 19, 12, 7}, 0.045f),
         Arp(Part(Waveform::Triangle, Midi(96), 0.05f, 0.6f, 0.2f, {0.01f, 0.1f, 0.6f, 0.3f}), {0, 5, 12},
             0.06f),
         Filtered(Part(Waveform::Noise, 0, 0, 0.6f, 0.12f, {0.05f, 0.1f, 0.5f, 0.4f}), 9000, 4000, 17),
         Slide(Part(Waveform::Sine, 3136, 0, 0.5f, 0.1f, {0.01f, 0.1f, 0.5f, 0.3f}), 1568)},
        0.5f);
}

SoundRecipe Laser()
{
    const Envelope zap{0.002f, 0.05f, 0.6f, 0.1f};
    return Sound({Slide(Part(Waveform::Square, 1600, 0, 0.22f, 0.35f, zap, 4500), 320),
                  Slide(Part(Waveform::Sine, 1620, 0, 0.22f, 0.4f, zap), 330),
                  Slide(Part(Waveform::Saw, 800, 0, 0.22f, 0.15f, zap, 2000), 160)},
                 0.5f);
}
// A short "hup" as the zombie kicks off: a voiced grunt bending up over a rising whoosh of air.
SoundRecipe ZombieJump(float pitch, std::uint32_t seed)
{
    const Envelope grunt{0.01f, 0.06f, 0.5f, 0.08f};
    return Sound(
        {Arp(Slide(Part(Waveform::Saw, pitch, 0, 0.16f, 0.45f, grunt, 1300), pitch * 1.7f), {0, 0.7f}, 0.03f),
         Slide(Part(Waveform::Square, pitch * 0.5f, 0, 0.14f, 0.2f, grunt, 500), pitch * 0.85f),
         Filtered(Part(Waveform::Noise, 0, 0.03f, 0.26f, 0.35f, {0.08f, 0.06f, 0.5f, 0.1f}), 3200, 700,
                  seed)},
        0.42f);
}

// A soft bodyfall: a low thump, a dull flop of cloth and a brush of dust, no click.
SoundRecipe GroundHit(float pitch, float dust, std::uint32_t seed)
{
    return Sound(
        {Slide(Part(Waveform::Sine, pitch, 0, 0.2f, 0.7f, {0.003f, 0.06f, 0.35f, 0.1f}), pitch * 0.45f),
         Slide(Part(Waveform::Triangle, pitch * 2.1f, 0, 0.07f, 0.25f, {0.002f, 0.03f, 0.3f, 0.03f}, 900),
               pitch * 1.1f),
         Filtered(Part(Waveform::Noise, 0, 0, 0.12f, dust, {0.002f, 0.04f, 0.25f, 0.06f}), 700, 60, seed)},
        0.5f);
}

// The groan a zombie gives as it comes on: two detuned saws wobbling against each other through a dark
// filter, with breath under them, swelling in and dying away.
SoundRecipe ZombieAppear(float pitch, float seconds, std::vector<float> wobble, std::uint32_t seed)
{
    const Envelope groan{0.14f, 0.2f, 0.75f, seconds * 0.45f};
    return Sound(
        {Arp(Slide(Part(Waveform::Saw, pitch, 0, seconds, 0.45f, groan, 850), pitch * 0.82f), wobble, 0.085f),
         Slide(Part(Waveform::Saw, pitch * 1.012f, 0.02f, seconds, 0.3f, groan, 650), pitch * 0.8f),
         Slide(Part(Waveform::Square, pitch * 0.5f, 0, seconds, 0.15f, groan, 400), pitch * 0.42f),
         Filtered(Part(Waveform::Noise, 0, 0, seconds, 0.18f, {0.2f, 0.2f, 0.6f, seconds * 0.4f}), 800, 150,
                  seed)},
        0.5f);
}

// A zombie's mocking laugh over a lost turret: four breathy "heh" syllables, each a growl that drops a
// little, the series falling as it goes, with rasping noise under every syllable.
SoundRecipe ZombieLaugh(float pitch, std::uint32_t seed)
{
    std::vector<SynthPart> parts;
    const Envelope syllable{0.015f, 0.05f, 0.55f, 0.07f};
    for (int i = 0; i < 4; ++i)
    {
        const float at = 0.17f * static_cast<float>(i);
        const float p = pitch * (1.0f - 0.06f * static_cast<float>(i));
        parts.push_back(Slide(Part(Waveform::Saw, p, at, 0.13f, 0.42f, syllable, 1100), p * 0.86f));
        parts.push_back(Slide(Part(Waveform::Square, p * 0.5f, at, 0.13f, 0.16f, syllable, 500), p * 0.43f));
        parts.push_back(Filtered(Part(Waveform::Noise, 0, at, 0.12f, 0.2f, {0.01f, 0.04f, 0.5f, 0.06f}), 2400,
                                 500, seed + static_cast<std::uint32_t>(i)));
    }
    return Sound(std::move(parts), 0.5f);
}

// The comic splat of a zombie popping: a wet bloop falling fast, a slap of noise and a clap on top.
SoundRecipe ZombieClap(float pitch, std::uint32_t seed)
{
    return Sound(
        {Slide(Part(Waveform::Sine, pitch, 0, 0.14f, 0.6f, {0.002f, 0.05f, 0.3f, 0.07f}), pitch * 0.28f),
         Filtered(Part(Waveform::Noise, 0, 0, 0.13f, 0.55f, {0.001f, 0.04f, 0.25f, 0.07f}), 2600, 250, seed),
         Filtered(Part(Waveform::Noise, 0, 0.004f, 0.035f, 0.45f, {0.001f, 0.01f, 0.2f, 0.02f}), 9000, 1600,
                  seed + 1),
         Slide(Part(Waveform::Triangle, pitch * 0.6f, 0.02f, 0.1f, 0.2f, {0.003f, 0.04f, 0.3f, 0.05f}),
               pitch * 0.2f)},
        0.55f);
}

// The last breath of a dead zombie: a falling, gurgling groan that sags below its start.
SoundRecipe ZombieDead(float pitch, float end, std::vector<float> gurgle, float step, std::uint32_t seed)
{
    const Envelope groan{0.02f, 0.12f, 0.7f, 0.3f};
    return Sound(
        {Arp(Slide(Part(Waveform::Saw, pitch, 0, 0.65f, 0.5f, groan, 1200), end), std::move(gurgle), step),
         Slide(Part(Waveform::Saw, pitch * 1.015f, 0.01f, 0.6f, 0.28f, groan, 900), end * 1.02f),
         Slide(Part(Waveform::Sine, pitch * 0.5f, 0, 0.5f, 0.25f, groan), end * 0.5f),
         Filtered(Part(Waveform::Noise, 0, 0, 0.45f, 0.22f, {0.02f, 0.1f, 0.5f, 0.25f}), 600, 80, seed)},
        0.55f);
}

// The wave's last zombie: a quick rising minor figure that lands on a held, trembling high note over a
// low boom, with a swell of air leading in.
SoundRecipe LastZombie()
{
    const Envelope note{0.004f, 0.05f, 0.7f, 0.05f};
    std::vector<SynthPart> parts;
    const float figure[] = {69, 72, 76};
    for (int i = 0; i < 3; ++i)
    {
        const float at = 0.09f * static_cast<float>(i);
        parts.push_back(Part(Waveform::Triangle, Midi(figure[i]), at, 0.12f, 0.45f, note));
        SynthPart edge = Part(Waveform::Square, Midi(figure[i]), at, 0.12f, 0.15f, note, 2600);
        edge.duty = 0.25f;
        parts.push_back(edge);
    }
    const Envelope held{0.01f, 0.15f, 0.65f, 0.5f};
    parts.push_back(
        Arp(Part(Waveform::Triangle, Midi(81), 0.27f, 1.0f, 0.5f, held), {0, 0.3f, 0, -0.3f}, 0.05f));
    for (float detune : {1.004f, 1.0f / 1.004f})
        parts.push_back(Part(Waveform::Saw, Midi(69) * detune, 0.27f, 1.0f, 0.14f, held, 1800));
    parts.push_back(Slide(Part(Waveform::Sine, 90, 0.27f, 0.55f, 0.55f, {0.003f, 0.1f, 0.5f, 0.3f}), 38));
    parts.push_back(
        Filtered(Part(Waveform::Noise, 0, 0, 0.3f, 0.25f, {0.26f, 0.01f, 1.0f, 0.03f}), 9000, 3000, 31));
    return Sound(std::move(parts), 0.65f);
}

// An upgrade bought: a quick rising fourth into a bright ping with a shimmer of coins under it. A series
// of purchases climbs (`step` semitones up per purchase), so buying several in a row sounds like progress.
SoundRecipe Purchase(float step)
{
    const Envelope pluck{0.003f, 0.07f, 0.55f, 0.12f};
    const float root = 76 + step;
    SynthPart edge = Arp(Part(Waveform::Square, Midi(root), 0, 0.3f, 0.18f, pluck, 4200), {0, 5, 12}, 0.06f);
    edge.duty = 0.25f;
    return Sound({Arp(Part(Waveform::Triangle, Midi(root), 0, 0.3f, 0.5f, pluck), {0, 5, 12}, 0.06f), edge,
                  Part(Waveform::Sine, Midi(root + 24), 0.12f, 0.28f, 0.22f, {0.002f, 0.05f, 0.4f, 0.18f}),
                  Filtered(Part(Waveform::Noise, 0, 0.02f, 0.22f, 0.1f, {0.01f, 0.05f, 0.4f, 0.12f}), 12000,
                           6000, 61)},
                 0.55f);
}
// A shop pack granted or paid: a glassy chime, a major triad rolled upwards with a sparkle on top, lighter
// than the upgrade's purchase, since one crystal purchase plays it twice (the grant, then the charge).
SoundRecipe ShopBuy()
{
    const Envelope bell{0.002f, 0.09f, 0.35f, 0.22f};
    return Sound(
        {Arp(Part(Waveform::Sine, Midi(84), 0, 0.34f, 0.5f, bell), {0, 4, 7}, 0.045f),
         Arp(Part(Waveform::Triangle, Midi(96), 0.02f, 0.3f, 0.18f, bell, 6000), {0, 4, 7}, 0.045f),
         Filtered(Part(Waveform::Noise, 0, 0.08f, 0.2f, 0.08f, {0.01f, 0.04f, 0.3f, 0.1f}), 14000, 8000, 71)},
        0.45f);
}
// The game stops: two soft notes falling a fifth, muffled, like a tape slowing down.
SoundRecipe PauseIn()
{
    const Envelope note{0.004f, 0.06f, 0.5f, 0.12f};
    return Sound({Slide(Part(Waveform::Triangle, Midi(76), 0, 0.16f, 0.5f, note, 3200), Midi(74)),
                  Slide(Part(Waveform::Triangle, Midi(69), 0.1f, 0.24f, 0.45f, note, 2400), Midi(67)),
                  Part(Waveform::Sine, Midi(57), 0.1f, 0.26f, 0.25f, {0.01f, 0.08f, 0.4f, 0.14f})},
                 0.4f);
}

// The game goes on: the same two notes rising, brighter, with a short breath of air under them.
SoundRecipe PauseOut()
{
    const Envelope note{0.004f, 0.05f, 0.55f, 0.1f};
    return Sound(
        {Slide(Part(Waveform::Triangle, Midi(67), 0, 0.14f, 0.45f, note, 3000), Midi(69)),
         Slide(Part(Waveform::Triangle, Midi(74), 0.09f, 0.22f, 0.5f, note, 4200), Midi(76)),
         Filtered(Part(Waveform::Noise, 0, 0, 0.18f, 0.08f, {0.05f, 0.05f, 0.3f, 0.08f}), 9000, 3000, 71)},
        0.4f);
}

// A settings switch: a small wooden click with a pitched tick, higher when it turns on.
SoundRecipe Switch(float note)
{
    return Sound(
        {Filtered(Part(Waveform::Noise, 0, 0, 0.025f, 0.4f, {0.001f, 0.01f, 0.2f, 0.012f}), 6000, 1500, 72),
         Part(Waveform::Sine, Midi(note), 0.004f, 0.07f, 0.45f, {0.002f, 0.025f, 0.3f, 0.04f}),
         Part(Waveform::Triangle, Midi(note + 7), 0.004f, 0.05f, 0.15f, {0.002f, 0.02f, 0.2f, 0.03f})},
        0.4f);
}

// The tutorial's finger asks for attention: a light two-note chime with a ringing octave.
SoundRecipe Hint()
{
    const Envelope bell{0.002f, 0.12f, 0.25f, 0.3f};
    return Sound({Part(Waveform::Sine, Midi(84), 0, 0.4f, 0.45f, bell),
                  Part(Waveform::Sine, Midi(91), 0.11f, 0.45f, 0.35f, bell),
                  Part(Waveform::Triangle, Midi(72), 0, 0.5f, 0.15f, {0.005f, 0.2f, 0.3f, 0.25f}, 2500)},
                 0.45f);
}

// A booster stocked up: a quick rising charge, then a bright fifth that rings like a power-up waiting.
SoundRecipe BoosterBuy()
{
    const Envelope ring{0.003f, 0.1f, 0.5f, 0.22f};
    return Sound(
        {Slide(Part(Waveform::Triangle, Midi(67), 0, 0.14f, 0.4f, {0.005f, 0.04f, 0.7f, 0.04f}, 3500),
               Midi(79)),
         Arp(Part(Waveform::Triangle, Midi(79), 0.12f, 0.42f, 0.5f, ring), {0, 7, 12}, 0.05f),
         Part(Waveform::Sine, Midi(91), 0.16f, 0.4f, 0.2f, {0.002f, 0.08f, 0.35f, 0.2f}),
         Filtered(Part(Waveform::Noise, 0, 0, 0.14f, 0.08f, {0.04f, 0.04f, 0.3f, 0.05f}), 10000, 4000, 83)},
        0.5f);
}

// The roulette turns up: a wheel's clicks slowing down, then a bright two-note ring as it settles.
SoundRecipe RouletteSpin()
{
    const Envelope click{0.001f, 0.015f, 0.2f, 0.02f};
    std::vector<SynthPart> parts;
    float at = 0;
    float gap = 0.045f;
    for (int i = 0; i < 9; ++i)
    {
        SynthPart tick = Part(Waveform::Square, Midi(96 - (i % 2) * 3), at, 0.04f, 0.22f, click, 5000);
        tick.duty = 0.2f;
        parts.push_back(tick);
        parts.push_back(Filtered(Part(Waveform::Noise, 0, at, 0.03f, 0.18f, click), 7000, 2500,
                                 71 + static_cast<std::uint32_t>(i)));
        at += gap;
        gap *= 1.22f;
    }
    const Envelope bell{0.003f, 0.12f, 0.35f, 0.3f};
    parts.push_back(Part(Waveform::Sine, Midi(84), at, 0.5f, 0.4f, bell));
    parts.push_back(Part(Waveform::Sine, Midi(88), at + 0.08f, 0.5f, 0.32f, bell));
    parts.push_back(Part(Waveform::Triangle, Midi(72), at, 0.55f, 0.15f, {0.005f, 0.2f, 0.3f, 0.25f}, 2500));
    return Sound(std::move(parts), 0.5f);
}

// The pay for time away is taken: a handful of coins pours into the purse (quick bright pings that fall
// and slow down), closing on a warm major chord, so it reads as a gift rather than a level's win.
SoundRecipe OfflineGold()
{
    const Envelope ping{0.002f, 0.05f, 0.35f, 0.1f};
    std::vector<SynthPart> parts;
    const float notes[] = {96, 93, 95, 91, 93, 89, 91, 88, 89, 86};
    float start = 0;
    for (int i = 0; i < 10; ++i)
    {
        SynthPart coin = Part(Waveform::Square, Midi(notes[i]), start, 0.12f, 0.16f, ping, 6500);
        coin.duty = 0.2f;
        parts.push_back(coin);
        start += 0.035f + 0.006f * static_cast<float>(i);
    }
    const Envelope chord{0.03f, 0.25f, 0.5f, 0.4f};
    for (float n : {60.0f, 64.0f, 67.0f, 72.0f})
        parts.push_back(Part(Waveform::Triangle, Midi(n), 0.45f, 0.7f, 0.22f, chord));
    return Sound(std::move(parts), 0.6f);
}

// The reward case: the drone's soft hum as it brings the case down, a wooden latch and a sparkling burst
// when the lid flies open, and a light tick for the case's buttons.
SoundRecipe CaseDrone()
{
    const Envelope hum{0.08f, 0.2f, 0.7f, 0.3f};
    return Sound({Slide(Part(Waveform::Saw, 110, 0, 0.9f, 0.18f, hum, 900), 150),
                  Slide(Part(Waveform::Sine, 220, 0, 0.9f, 0.25f, hum), 300),
                  Filtered(Part(Waveform::Noise, 0, 0, 0.9f, 0.06f, hum), 1800, 400, 81)},
                 0.4f);
}

SoundRecipe CaseOpen()
{
    const Envelope chime{0.002f, 0.12f, 0.5f, 0.3f};
    return Sound(
        {Filtered(Part(Waveform::Noise, 0, 0, 0.08f, 0.6f, {0.001f, 0.03f, 0.2f, 0.04f}), 3000, 500, 83),
         Slide(Part(Waveform::Triangle, 260, 0, 0.1f, 0.4f, {0.001f, 0.04f, 0.3f, 0.05f}), 160),
         Arp(Part(Waveform::Sine, Midi(79), 0.06f, 0.6f, 0.45f, chime), {0, 4, 7, 12, 16}, 0.06f),
         Arp(Part(Waveform::Triangle, Midi(91), 0.06f, 0.6f, 0.15f, chime), {0, 4, 7, 12, 16}, 0.06f)},
        0.6f);
}

SoundRecipe CaseClick()
{
    return Sound({Slide(Part(Waveform::Sine, 1800, 0, 0.04f, 0.5f, {0.001f, 0.015f, 0.3f, 0.02f}), 1200),
                  Part(Waveform::Triangle, 900, 0, 0.03f, 0.2f, {0.001f, 0.015f, 0.3f, 0.02f})},
                 0.4f);
}
} // namespace

SoundRecipe GameSounds::GraveyardLoop()
{
    // Dm Bb F C at a slower walk than the night loop: a heartbeat kick, a low drone that breathes with the
    // bar, and a music-box melody over it, so a level does not always start on the same tune.
    const float beat = 60.0f / GraveyardLoopTempo;
    const float bar = beat * 4;
    SoundRecipe r;
    r.loop = true;
    r.length = bar * GraveyardLoopBars;
    r.peak = 0.6f;
    r.lowPass = 8000;
    const float roots[] = {38, 34, 41, 36};
    const float chords[][3] = {{62, 65, 69}, {58, 62, 65}, {60, 65, 69}, {60, 64, 67}};
    const float melody[][4] = {{74, 72, 69, 72}, {70, 69, 65, 69}, {72, 69, 65, 67}, {72, 71, 67, 64}};
    const Envelope drone{0.4f, 0.4f, 0.8f, 0.6f};
    const Envelope box{0.002f, 0.18f, 0.0f, 0.15f};
    for (int b = 0; b < GraveyardLoopBars; ++b)
    {
        const float barStart = bar * static_cast<float>(b);
        r.parts.push_back(Part(Waveform::Saw, Midi(roots[b]), barStart, bar + 0.4f, 0.22f, drone, 500));
        r.parts.push_back(Part(Waveform::Sine, Midi(roots[b] - 12), barStart, bar + 0.4f, 0.3f, drone));
        for (float note : chords[b])
            r.parts.push_back(Part(Waveform::Triangle, Midi(note), barStart, bar + 0.5f, 0.1f, drone, 1400));
        for (int i = 0; i < 4; ++i)
        {
            const float at = barStart + beat * static_cast<float>(i);
            // Heartbeat: a thump and a softer echo.
            r.parts.push_back(
                Slide(Part(Waveform::Sine, 110, at, 0.2f, 0.45f, {0.002f, 0.05f, 0.4f, 0.1f}), 42));
            r.parts.push_back(Slide(
                Part(Waveform::Sine, 95, at + beat * 0.28f, 0.16f, 0.25f, {0.002f, 0.04f, 0.3f, 0.08f}), 40));
            r.parts.push_back(Part(Waveform::Sine, Midi(melody[b][i] + 12), at, 0.5f, 0.2f, box));
            r.parts.push_back(
                Part(Waveform::Triangle, Midi(melody[b][i]), at + beat * 0.5f, 0.4f, 0.08f, box, 3000));
        }
        r.parts.push_back(Filtered(Part(Waveform::Noise, 0, barStart, bar, 0.04f, {0.8f, 0.5f, 0.6f, 0.8f}),
                                   2500, 400, 80 + b));
    }
    return r;
}

SoundRecipe GameSounds::NightLoop()
{
    const float beat = 60.0f / NightLoopTempo;
    const float eighth = beat / 2;
    const float bar = beat * 4;
    SoundRecipe r;
    r.loop = true;
    r.length = bar * NightLoopBars;
    r.peak = 0.6f;
    r.lowPass = 9000;

    // Am F C G: roots for the bass, close voicings for the pad and the pluck.
    const float roots[] = {45, 41, 48, 43};
    const float chords[][3] = {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}};
    const float bassSteps[] = {0, 0, 0, 12, 0, 0, 7, 12};
    const Envelope pluckBass{0.005f, 0.08f, 0.6f, 0.06f};
    const Envelope pad{0.6f, 0.5f, 0.8f, 0.8f};
    const Envelope pluck{0.003f, 0.15f, 0.0f, 0.1f};

    for (int b = 0; b < NightLoopBars; ++b)
    {
        const float barStart = bar * static_cast<float>(b);
        for (int i = 0; i < 8; ++i)
        {
            const float at = barStart + eighth * static_cast<float>(i);
            const float accent = i % 2 == 0 ? 1.0f : 0.75f;
            const float f = Midi(roots[b] + bassSteps[i]);
            r.parts.push_back(Part(Waveform::Triangle, f, at, eighth * 0.8f, 0.5f * accent, pluckBass, 800));
            r.parts.push_back(Part(Waveform::Sine, f / 2, at, eighth * 0.8f, 0.2f * accent, pluckBass));
        }
        // The pad rings past the bar line into the next chord; the last one wraps round to the start.
        for (float note : chords[b])
            for (float detune : {1.0023f, 1.0f / 1.0023f})
                r.parts.push_back(
                    Part(Waveform::Saw, Midi(note) * detune, barStart, bar + 0.6f, 0.16f, pad, 1100));

        for (int i = 0; i < 4; ++i)
        {
            const float at = barStart + beat * static_cast<float>(i);
            r.parts.push_back(
                Slide(Part(Waveform::Sine, 130, at, 0.22f, 0.45f, {0.002f, 0.06f, 0.5f, 0.12f}), 45));
            r.parts.push_back(
                Filtered(Part(Waveform::Noise, 0, at + eighth, 0.05f, 0.22f, {0.001f, 0.015f, 0.3f, 0.03f}),
                         12000, 6000, 21));
            if (i % 2 == 1)
            {
                r.parts.push_back(Filtered(
                    Part(Waveform::Noise, 0, at, 0.16f, 0.22f, {0.002f, 0.04f, 0.3f, 0.1f}), 5000, 900, 22));
                r.parts.push_back(Slide(
                    Part(Waveform::Triangle, 190, at, 0.08f, 0.15f, {0.002f, 0.03f, 0.4f, 0.04f}), 160));
            }
        }
        // Chord tones an octave up, one per eighth, each answered by a quieter echo three sixteenths later.
        for (int i = 0; i < 8; ++i)
        {
            const float at = barStart + eighth * static_cast<float>(i);
            const float f = Midi(chords[b][i % 3] + 12 + (i >= 6 ? 12 : 0));
            r.parts.push_back(Part(Waveform::Triangle, f, at, 0.3f, 0.16f, pluck, 3000));
            r.parts.push_back(Part(Waveform::Triangle, f, at + eighth * 1.5f, 0.3f, 0.07f, pluck, 2500));
        }
    }
    return r;
}

SoundSet GameSounds::All()
{
    return {{"shot", Shot()},
            {"hit", Hit()},
            {"zombie_die", ZombieDie()},
            {"coin", Coin()},
            {"coin_pickup", CoinPickup()},
            {"gold_paid", GoldPaid()},
            {"gold_offer_1", GoldOffer(72)},
            {"gold_offer_2", GoldOffer(74)},
            {"bonus", Bonus()},
            {"button", Button()},
            {"win", Win()},
            {"lose", Lose()},
            {"boss_roar", BossRoar()},
            {"explosion", Explosion()},
            {"confetti", Confetti()},
            {"boss_shot", BossShot()},
            {"freeze", Freeze()},
            {"laser", Laser()},
            {"zombie_jump_1", ZombieJump(150, 41)},
            {"zombie_jump_2", ZombieJump(118, 42)},
            {"ground_hit_1", GroundHit(95, 0.35f, 43)},
            {"ground_hit_2", GroundHit(80, 0.45f, 44)},
            {"ground_hit_3", GroundHit(110, 0.3f, 45)},
            {"zombie_appear_1", ZombieAppear(108, 0.9f, {0, 0.4f, 0, -0.4f}, 46)},
            {"zombie_appear_2", ZombieAppear(132, 0.75f, {0, 0.6f, 0.2f, -0.3f}, 47)},
            {"zombie_laugh_1", ZombieLaugh(165, 70)},
            {"zombie_laugh_2", ZombieLaugh(135, 74)},
            {"zombie_clap_1", ZombieClap(520, 48)},
            {"zombie_clap_2", ZombieClap(430, 50)},
            {"zombie_dead_1", ZombieDead(175, 62, {0, -0.6f}, 0.035f, 52)},
            {"zombie_dead_2", ZombieDead(150, 50, {0, -1, 0, -0.5f}, 0.028f, 53)},
            {"last_zombie", LastZombie()},
            {"thaw", Thaw()},
            {"box_break_1", BoxBreak(210, 61)},
            {"box_break_2", BoxBreak(180, 67)},
            {"purchase_1", Purchase(0)},
            {"purchase_2", Purchase(2)},
            {"purchase_3", Purchase(4)},
            {"shop_buy", ShopBuy()},
            {"pause", PauseIn()},
            {"resume", PauseOut()},
            {"switch_on", Switch(79)},
            {"switch_off", Switch(72)},
            {"hint", Hint()},
            {"booster_buy", BoosterBuy()},
            {"roulette_spin", RouletteSpin()},
            {"offline_revenue", OfflineGold()},
            {"case_drone", CaseDrone()},
            {"case_open", CaseOpen()},
            {"case_click", CaseClick()},
            {NightMusic, NightLoop()},
            {GraveyardMusic, GraveyardLoop()}};
}

} // namespace Veltmoor
