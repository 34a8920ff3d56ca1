#pragma once
// Builds turret objects from their templates. Every turret is made here, so this is where each one's
// shooting controller is handed the services it fires with, once the shooting exists.
#include <string>
#include <tuple>

namespace Veltmoor
{

namespace Platform
{
class Scene;
class Transform;
} // namespace Platform

class Turret;

class TurretCreator
{
public:
    using Dependencies = std::tuple<Platform::Scene&>;

    /// Builds in `scene`, which must outlive this service.
    explicit TurretCreator(Platform::Scene& scene) : scene(scene) {}

    /// A copy of the template `turretAsset` under `parent`, at its local origin. Throws std::out_of_range
    /// for an unknown template, and ConfigurationError (the copy destroyed at the end of the frame) for one
    /// whose root has no Turret.
    Turret& CreateTurret(const std::string& turretAsset, Platform::Transform& parent);

private:
    Platform::Scene& scene;
};

} // namespace Veltmoor
