#pragma once
// What the three boss templates build alike: the picture, the kinematic body on the boss layer with its
// collision shape (a trigger until a kind says otherwise), and the nodes zombies are thrown from.
#include "game/enemies/BossSpawnPoint.h"
#include "platform/core/Vector2.h"
#include "platform/render/TextureId.h"

#include <vector>

namespace Veltmoor
{

namespace Platform
{
class GameObject;
class Rigidbody;
class SpriteRenderer;
class Transform;
} // namespace Platform

namespace Templates
{

class BossBody
{
public:
    /// A throw point: where below the boss, and the push it leaves with.
    struct Throw
    {
        Platform::Vector2 at;
        Platform::Vector2 direction;
        float force;
    };

    /// The picture on a child of `root` named "Skin", `size` world units, on the actors' layer.
    static Platform::SpriteRenderer& Skin(Platform::GameObject& root, Platform::TextureId texture,
                                          Platform::Vector2 size);
    /// A kinematic body on `root`, on the boss layer, whose moves go through velocity.
    static Platform::Rigidbody& Body(Platform::GameObject& root);
    /// Nodes below `root`, one per throw.
    static std::vector<BossSpawnPoint> Throws(Platform::GameObject& root, const std::vector<Throw>& throws,
                                              const char* name);
    /// A node below `root` turned by `angle` degrees: shells leave from it along its up direction.
    static Platform::Transform& Muzzle(Platform::GameObject& root, Platform::Vector2 at, float angle);
    /// A path object: the show point and the loop of points, in world units (the path is made at the
    /// origin).
    static void Path(Platform::GameObject& root, Platform::Vector2 show,
                     const std::vector<Platform::Vector2>& loop);
};

} // namespace Templates
} // namespace Veltmoor
