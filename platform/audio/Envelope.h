#pragma once
// Attack-decay-sustain-release loudness curve of one synthesised note, in seconds and 0..1 levels.
#include <algorithm>

namespace Veltmoor::Platform
{

struct Envelope
{
    /// Seconds from silence to the peak; a few milliseconds at least, or the note starts with a click.
    float attack = 0.005f;
    /// Seconds from the peak down to the sustain level.
    float decay = 0.05f;
    /// Level held after the decay, 0..1.
    float sustain = 0.7f;
    /// Seconds from the sustain level to silence, ending exactly at the note's end.
    float release = 0.05f;

    /// Level at `t` seconds into a note that lasts `duration` seconds in all (release included).
    /// Outside [0, duration] the note is silent. A release longer than the note starts at the note's start.
    float Level(float t, float duration) const
    {
        if (t < 0 || t >= duration) return 0;
        float level = 1;
        if (t < attack)
            level = t / attack;
        else if (t < attack + decay)
            level = 1 - (1 - sustain) * ((t - attack) / decay);
        else
            level = sustain;
        const float releaseStart = std::max(0.0f, duration - release);
        if (release > 0 && t > releaseStart)
        {
            // Squared fall: a linear one sounds like it stops short.
            const float r = 1 - (t - releaseStart) / (duration - releaseStart);
            level *= r * r;
        }
        return std::clamp(level, 0.0f, 1.0f);
    }
};

} // namespace Veltmoor::Platform
