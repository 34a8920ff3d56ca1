#pragma once
// Shortcut buttons by the crystals and the lives: each opens the shop's currency tab and scrolls its list
// so that the chosen section comes to the middle, over scrollTime seconds of real time.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

#include <array>

namespace Veltmoor
{

class ShopView;
class ShopsView;

namespace Platform
{
class Button;
class RectTransform;
class ScrollView;
} // namespace Platform

class FastPurchaseView final : public Platform::Component
{
public:
    struct Parts
    {
        ShopsView* shopsView = nullptr;
        ShopView* donateShop = nullptr;
        Platform::ScrollView* scrollRect = nullptr;
        float scrollTime = 0.35f; // seconds
        Platform::RectTransform* gemsSection = nullptr;
        Platform::RectTransform* lifeSection = nullptr;
        Platform::Button* gemsPurchase = nullptr;
        Platform::Button* lifePurchase = nullptr;
    };
    /// Editor references; all must outlive this component.
    void SetParts(const Parts& parts) { this->parts = parts; }

    void Start() override;
    void OpenGemsSection() { OpenSection(parts.gemsSection); }
    void OpenLifeSection() { OpenSection(parts.lifeSection); }

private:
    void OpenSection(Platform::RectTransform* section);
    Platform::Routine ScrollTo(Platform::RectTransform* section);

    Parts parts;
    Platform::RoutineId scrolling = 0;
    std::array<Platform::Connection, 2> presses;
};

} // namespace Veltmoor
