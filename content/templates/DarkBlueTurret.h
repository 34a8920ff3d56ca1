#pragma once
// The "DarkBlueTurret" template, a blue dome on three wheels that roll with its travel.
#include "platform/core/Color.h"

#include <string>

namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class DarkBlueTurret
{
public:
    static constexpr const char* Name = "DarkBlueTurret";

    /// Registers the template into `scene`; paints the turret pictures into `textures` (which must
    /// outlive the scene) the first time.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
    /// Registers the same turret with its dome painted in `body`, as the template `name` (a turret skin).
    static void RegisterRepainted(Platform::Scene& scene, Platform::TextureStore& textures,
                                  const std::string& name, Platform::Color body);
};

} // namespace Templates
} // namespace Veltmoor
