#pragma once
// The desktop stand-in's full-screen "advertisement": while an advertisement is showing it covers the
// game, takes every touch (nothing reaches the game's UI or the playfield), counts down in real time and
// offers the close button when the stand-in allows it. It survives scene reloads.
#include "platform/scene/Component.h"

namespace Veltmoor::Platform
{

class Button;
class DesktopRewardedAds;
class GameObject;
class UiText;

class AdOverlay : public Component
{
public:
    /// Builds the overlay into `scene` for `ads`, which must outlive it.
    static AdOverlay& Create(Scene& scene, DesktopRewardedAds& ads);

    void Update() override;

private:
    void Close();

    DesktopRewardedAds* ads_ = nullptr;
    GameObject* screen_ = nullptr;
    UiText* countdown_ = nullptr;
    Button* close_ = nullptr;
    int shownSeconds_ = -1;
};

} // namespace Veltmoor::Platform
