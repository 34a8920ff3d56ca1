#pragma once
// A falling object the ground and the bounce walls throw back; they find it on the root of the touching
// collision box.
namespace Veltmoor
{

class IPushable
{
public:
    virtual ~IPushable() = default;

    /// True once the object has touched the ground; bounce walls ignore it until then.
    virtual bool FirstHitFromFloor() const = 0;
    /// A bounce up from the floor, one unit per second sideways in a randomly chosen direction.
    virtual void PushByFloor() = 0;
    /// A bounce up from the floor with the horizontal speed `directionX` (m/s).
    virtual void PushByFloor(float directionX) = 0;
    /// A bounce off a side wall: away from it (rightward off the left wall), and down when `pushUp`
    /// (the body struck the upper half of the wall, so it is sent back toward the floor).
    virtual void PushByWall(bool isLeftWall, bool pushUp) = 0;
    virtual void ChangeFirstHit() = 0;
};

} // namespace Veltmoor
