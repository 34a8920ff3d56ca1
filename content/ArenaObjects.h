#pragma once
// The arena's scene objects: the edge activators and appear-sound triggers beyond the side edges, the
// ground, the walls, and the world canvas with the health-bar holder. They size themselves from the
// camera when injected.
namespace Veltmoor
{

namespace Platform
{
class BoxCollider;
class Scene;
} // namespace Platform

class ArenaObjects
{
public:
    static constexpr const char* GroundName = "ArenaGround";

    /// Builds them into `scene`, whose camera must exist already.
    static void Build(Platform::Scene& scene);
    /// The ground's collision box among the scene's objects (also before they are awake), or nullptr.
    static Platform::BoxCollider* FindGroundBox(const Platform::Scene& scene);
};

} // namespace Veltmoor
