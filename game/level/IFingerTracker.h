#pragma once
// Whether the player is steering the turret: the level flow slows the game while nobody is. The player's
// finger tracker answers it; the flow sits below the player and reaches it through this interface.

namespace Veltmoor
{

class IFingerTracker
{
public:
    virtual ~IFingerTracker() = default;
    /// True while a finger is held on the playfield.
    virtual bool IsTracking() const = 0;
};

} // namespace Veltmoor
