#pragma once
// The shop window: a row of tabs over one open tab's content. Opening a tab while the window is hidden
// shows the window (and takes the main menu's header away); another tab swaps in place; closing hides
// the window and brings the header back. The marker under the tab row follows the open tab.
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Veltmoor
{

class MainMenuTween;
class ShopView;

namespace Platform
{
class Button;
class GameObject;
class RectTransform;
class UiImage;
} // namespace Platform

class ShopsView final : public Platform::Component
{
public:
    struct Parts
    {
        MainMenuTween* mainMenuTween = nullptr;
        std::vector<ShopView*> shopViews;
        Platform::GameObject* shopWindow = nullptr;
        Platform::Button* closeShop = nullptr;
        Platform::UiImage* line = nullptr;
        Platform::UiImage* background = nullptr;
        Platform::RectTransform* selectedArrow = nullptr;
        Platform::UiImage* selectedArrowIcon = nullptr;
    };
    /// Editor references; all must outlive this component.
    void SetParts(Parts parts);

    void OnEnable() override;
    void OnDisable() override { selections.clear(); }

    /// Opens `section` (nothing when it is already open), showing the window first if it is hidden.
    void ChangeShopSection(ShopView& section);
    void CloseShopWindow();

    bool IsOpen() const;
    ShopView* OpenedShop() const { return lastOpenedShop; }

    /// The window came up / went away.
    Platform::Event<>& OnOpened() { return onOpened; }
    Platform::Event<>& OnClosed() { return onClosed; }

private:
    /// The window fades in when it has a canvas group; it goes at once, so the main screen is back under
    /// the finger right away.
    void FadeIn();
    void ChangeSelectedArrow();
    void DeactivateOpenedShop();

    static constexpr float fadeSeconds = 0.2f; // real time

    Parts parts;
    ShopView* lastOpenedShop = nullptr;
    Platform::Connection close;
    std::vector<Platform::Connection> selections;
    Platform::Event<> onOpened, onClosed;
};

} // namespace Veltmoor
