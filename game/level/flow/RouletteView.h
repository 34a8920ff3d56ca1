#pragma once
// The roulette panel of the win sequence. When the win sequence reaches its roulette step the panel slides
// in from the left showing the level's gold and a drawn multiplier ("X2"), stays for a moment, slides out
// to the right and only then pays, so the purse's number grows as the panel leaves. The player does
// nothing; the win sequence waits for OnRouletteHid and goes on.
//
// The view sits on an object that stays active; the sliding panel is a child of it.
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Injector.h"
#include "platform/scene/Routine.h"

#include <vector>

namespace Veltmoor
{

class HideBeyondScreen;
class Localization;
class RandomSource;
class Roulette;
class WinGameView;

namespace Platform
{
class AudioClip;
class CanvasGroup;
class UiText;
} // namespace Platform

class RouletteView final : public Platform::Component
{
public:
    /// Text id of the multiplier's label; its "{0}" is replaced by the multiplier.
    static constexpr const char* MultiplierTextId = "roulette_multiplier";

    /// Editor references and values; every pointer must outlive the view (the win view is watched).
    struct Parts
    {
        WinGameView* winGameView = nullptr;
        HideBeyondScreen* hideBeyondScreen = nullptr; ///< the sliding panel
        Platform::CanvasGroup* group = nullptr;       ///< the whole panel's opacity
        Platform::UiText* goldOnLevel = nullptr;
        Platform::UiText* rouletteMultiplier = nullptr;
        std::vector<const Platform::AudioClip*> showClips;
        float showHideDuration = 0.45f; ///< seconds of each slide
        float delayBeforeHide = 1.2f;   ///< seconds shown between the slides
    };
    /// Hooks the view into the win sequence, which from then on waits for the roulette.
    void SetParts(Parts parts);

    /// Injection method; everything given must outlive the view.
    void Construct(Roulette& roulette, RandomSource& random, Localization& localization);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &RouletteView::Construct); }

    /// Hides the panel at once.
    void Start() override;
    /// The win sequence's roulette step: the panel shows and runs by itself (see the header).
    void ShowRoulette();
    /// The panel has left: it fades out, the roulette pays, OnRouletteHid is raised and the win sequence
    /// goes on.
    void InvokeOnRouletteHid();

    bool IsShowing() const { return showing; }
    Platform::Event<>& OnRouletteHid() { return onRouletteHid; }

    void OnDestroy() override;

private:
    void Shown();
    Platform::Routine HideAfterDelay();

    Parts parts;
    Platform::Handle<WinGameView> winGameView;
    Roulette* roulette = nullptr;
    RandomSource* random = nullptr;
    Localization* localization = nullptr;
    bool showing = false;
    Platform::Connection rouletteShowing;
    Platform::Event<> onRouletteHid;
};

} // namespace Veltmoor
