#pragma once
// The objects of the game scene that are not made from templates: the camera, the backdrop that the
// background skin fills, its shaker, the ground strip and the screens. Rebuilt on every scene load.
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
