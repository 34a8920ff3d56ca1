#pragma once
// Puts the offer of pay for time away on screen: a panel from the template under its parent whenever the
// timer makes an offer (never a second one over the first), taking the pay plainly or, for a rewarded
// advertisement, doubled, and removing the panel once paid.
//
// An advertisement's answer is honoured only while its panel is still shown and the offer still pending:
// one that arrives after the panel went (paid plainly meanwhile, or a scene reload) or after the offer
// ended pays nothing.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Injector.h"

#include <string>

namespace Veltmoor
{

class IAds;
class OfflineRevenueInfo;
class OfflineTimer;

namespace Platform
{
class GameObject;
}

class OfflineTimerView final : public Platform::Component
{
public:
    struct Parts
    {
        OfflineTimer* offlineTimer = nullptr;
        std::string revenueInfoAsset;                      // the panel's template
        Platform::GameObject* revenueInfoParent = nullptr; // where the panel is placed
    };
    /// Given by the scene; starts following the timer's offers.
    void SetParts(Parts parts);

    /// The advertising service, when the scene has one, is found by injection; without it every doubling
    /// counts as a failed advertisement.
    void OnInject(Platform::Injector& injector) override;

    void ShowRevenueInfo(int revenue);
    /// The plain take: the sound, the panel goes, the offer is paid.
    void GetOfflineRevenue();
    /// Asks for the doubling advertisement; a press while one is showing is ignored.
    void GetDoublingOfflineRevenueByAd();
    /// The advertisement's answer: a reward pays the doubled offer (see the class comment), a failure
    /// leaves the panel as it was.
    void GetDoublingOfflineRevenue(bool success);
    void ClearRevenueInfo();

    /// The panel shown, or nullptr.
    OfflineRevenueInfo* CurrentRevenueInfo() const { return currentRevenueInfo.Get(); }

private:
    Parts parts;
    IAds* ads = nullptr;
    Platform::Handle<OfflineRevenueInfo> currentRevenueInfo;
    Platform::Connection revenueGot, getting, doubling;
};

} // namespace Veltmoor
