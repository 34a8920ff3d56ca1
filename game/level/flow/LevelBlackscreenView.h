#pragma once
// The black screen that covers a restart or a reset: it fades in over the scene, the action runs under
// it, and it fades out again.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"
#include "platform/scene/Routine.h"

#include <functional>

namespace Veltmoor
{

class Level;

namespace Platform
{
class UiImage;
}

class LevelBlackscreenView final : public Platform::Component
{
public:
    /// Editor references: the full-screen image (kept inactive while clear) and the fade's length.
    void SetParts(Platform::UiImage& blackScreen, float showHideBlackScreenTime);

    /// Injection method; the level must outlive this component.
    void Construct(Level& level);
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &LevelBlackscreenView::Construct);
    }

    /// Fades the screen to black (`isShowing`) or back to clear, then runs `action` if there is one.
    void StartBlackScreen(std::function<void()> action, bool isShowing);
    /// Whether a fade is running or the screen is black.
    bool IsCovering() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void EndGame();
    Platform::Routine ChangeBlackScreen(std::function<void()> action, bool isShowing);

    Platform::UiImage* blackScreen = nullptr;
    float showHideBlackScreenTime = 0.4f;
    Level* level = nullptr;
    Platform::Connection restartPreparing;
};

} // namespace Veltmoor
