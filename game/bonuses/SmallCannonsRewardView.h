#pragma once
// The small-cannon step of the win sequence. ShowSmallCannonReward: when the level just won earns a
// cannon the scene does not show yet, the panel slides in with the cannons owned before lit, then lights
// the new one (OnNewCannonShowed: the cannon appears in the scene), waits delayBeforeHide and slides out;
// OnRewardWindowClosed follows in every case, at once when there is nothing to show. A lost level
// darkens every slot.
#include "game/level/flow/ISmallCannonsReward.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"
#include "platform/scene/Routine.h"

#include <vector>

namespace Veltmoor
{

namespace Platform
{
class AudioClip;
}

class AnimationTween;
class Level;
class RandomSource;
class SmallCannonRewardView;
class SmallCannons;

class SmallCannonsRewardView final : public Platform::Component, public ISmallCannonsReward
{
public:
    struct Parts
    {
        std::vector<SmallCannonRewardView*> slots; ///< one per possible cannon, in order
        AnimationTween* panel = nullptr;           ///< slides the panel in and out
        float showSeconds = 0.5f;                  ///< the panel's slide, before the new slot lights
        float hideSeconds = 0.5f;                  ///< its slide out, before the window counts as closed
        float delayBeforeHide = 1.0f;
        std::vector<const Platform::AudioClip*> showClips;
        const Platform::AudioClip* congratulationClip = nullptr;
    };

    /// Editor references and values.
    void SetParts(Parts parts);

    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &SmallCannonsRewardView::Construct);
    }
    /// Everything given must outlive the view.
    void Construct(Level& level, SmallCannons& smallCannons, RandomSource& random);

    /// Called by the win sequence after its win animation; it then waits for OnRewardWindowClosed.
    void ShowSmallCannonReward() override;
    /// Every slot dark (a lost level).
    void ClearSmallCannonReward();

    Platform::Event<>& OnNewCannonShowed() { return onNewCannonShowed; }
    Platform::Event<>& OnRewardWindowClosed() override { return onRewardWindowClosed; }

    void OnDestroy() override { lost.Disconnect(); }

private:
    Platform::Routine Reward();

    Parts parts;
    Level* level = nullptr;
    SmallCannons* smallCannons = nullptr;
    RandomSource* random = nullptr;
    Platform::Connection lost;
    Platform::Event<> onNewCannonShowed, onRewardWindowClosed;
};

} // namespace Veltmoor
