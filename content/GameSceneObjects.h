#pragma once
// The objects of the game scene that are not made from templates: the camera and the night backdrop
// (sky, moon, stars, the ruined town's skyline, the ground strip). Rebuilt on every scene load.
namespace Veltmoor
{

namespace Platform
{
class Scene;
}

class GameSceneObjects
{
public:
    static void Build(Platform::Scene& scene);
};

} // namespace Veltmoor
