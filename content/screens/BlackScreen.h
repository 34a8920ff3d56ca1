#pragma once
// The black screen over everything, which covers a reset or a restart.
namespace Veltmoor
{

class LevelBlackscreenView;

namespace Platform
{
class Scene;
}

namespace Screens
{

class BlackScreen
{
public:
    static constexpr const char* CanvasName = "Black Screen";
    static constexpr float FadeSeconds = 0.35f;

    static LevelBlackscreenView& Build(Platform::Scene& scene);
};

} // namespace Screens
} // namespace Veltmoor
