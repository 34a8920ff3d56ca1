#pragma once
// The main screen's canvas with what sits on it until the level screens arrive: the currency panels and
// the upgrade panel.
namespace Veltmoor
{

namespace Platform
{
class Scene;
}

namespace Screens
{

class MainScreen
{
public:
    static void Build(Platform::Scene& scene);
};

} // namespace Screens
} // namespace Veltmoor
