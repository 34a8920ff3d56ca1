/*
 * Fades a full-screen image between clear and black in a routine and runs the given action once
 * the fade has ended. The level's restart-preparing event starts a fade to black whose action
 * restarts the level. A fade to black leaves the image active, so IsCovering stays true until a
 * fade to clear has switched it off.
 */
#include "game/level/flow/LevelBlackscreenView.h"

#include "game/level/Level.h"
#include "platform/core/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/UiImage.h"

namespace Veltmoor
{

void LevelBlackscreenView::SetParts(Platform::UiImage& blackScreen, float showHideBlackScreenTime)
{
    this->blackScreen = &blackScreen;
    this->showHideBlackScreenTime = showHideBlackScreenTime;
}

void LevelBlackscreenView::Construct(Level& level)
{
    this->level = &level;
    if (IsActiveAndEnabled()) OnEnable();
}

void LevelBlackscreenView::OnEnable()
{
    // Construct calls this again on an enabled component; the Connected test keeps the handler
    // from being bound twice.
    if (level && !restartPreparing.Connected())
        restartPreparing = level->OnRestartPreparing().Connect<&LevelBlackscreenView::EndGame>(this);
}

void LevelBlackscreenView::OnDisable()
{
    restartPreparing.Disconnect();
}

bool LevelBlackscreenView::IsCovering() const
{
    return blackScreen && blackScreen->GetGameObject().ActiveSelf();
}

void LevelBlackscreenView::EndGame()
{
    StartBlackScreen([this] { level->Restart(); }, true);
}

void LevelBlackscreenView::StartBlackScreen(std::function<void()> action, bool isShowing)
{
    StartRoutine(ChangeBlackScreen(std::move(action), isShowing));
}

Platform::Routine LevelBlackscreenView::ChangeBlackScreen(std::function<void()> action, bool isShowing)
{
    if (!blackScreen) co_return;
    if (isShowing) blackScreen->GetGameObject().SetActive(true);
    const Platform::Color clear{0, 0, 0, 0}, black{0, 0, 0, 1};
    const Platform::Color from = isShowing ? clear : black, to = isShowing ? black : clear;
    // A zero or negative time becomes 0.0001 s, so the loop still draws the starting colour and
    // waits at least one frame before the action runs.
    const float length = showHideBlackScreenTime > 0 ? showHideBlackScreenTime : 0.0001f;
    for (float t = 0; t < length; t += GetScene().GetTime().DeltaTime())
    {
        blackScreen->SetColor(Platform::Color::Lerp(from, to, t / length));
        co_await Platform::WaitFrame{};
    }
    // The loop ends without drawing the last step: at 0.4 s with frames of 0.15 s its last blend
    // is 0.75, so the end colour is set here.
    blackScreen->SetColor(to);
    if (action) action();
    if (!isShowing) blackScreen->GetGameObject().SetActive(false);
}

} // namespace Veltmoor
