#pragma once
// The "GroundDust" template: the puff where a body lands on the ground, built stopped. The ground keeps a
// few and replays them.
namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class GroundDust
{
public:
    static constexpr const char* Name = "GroundDust";

    /// `textures` must outlive the scene.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
};

} // namespace Templates
} // namespace Veltmoor
