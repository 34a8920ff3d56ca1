#pragma once
// What a full-screen advertisement overlay should show at this moment.

namespace Veltmoor::Platform
{

struct AdPresentation
{
    /// An advertisement is on screen; the overlay should cover the game and take all input.
    bool showing = false;
    /// Real seconds until the advertisement has played to its end (0 once it has).
    float secondsRemaining = 0;
    /// The close button is offered; pressing it should call RequestClose.
    bool closeOffered = false;
    /// The reward has been earned during this showing.
    bool rewardEarned = false;
};

} // namespace Veltmoor::Platform
