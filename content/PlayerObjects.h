#pragma once
// The player's object of the game scene: the turret holder riding on the ground strip, with the player,
// its idle sway and the glue to the level. Its turret is built from a template when the holder wakes up.
namespace Veltmoor
{

namespace Platform
{
class GameObject;
class Scene;
} // namespace Platform

class PlayerObjects
{
public:
    /// Adds the player to the scene being built, standing on the world y `groundTop`; gives its object.
    static Platform::GameObject& Build(Platform::Scene& scene, float groundTop);
};

} // namespace Veltmoor
