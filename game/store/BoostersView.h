#pragma once
// The main screen's row of booster buttons: each shows its kind's count, and a press opens the booster
// shop for that kind. The row stays away until boosters can be spent, slides out when a level starts and
// back in once it is won or the start area returns after a loss.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <vector>

namespace Veltmoor
{

class BoosterView;
class Boosters;
class HideBeyondScreen;
class Level;
class ShopBoostersView;

class BoostersView final : public Platform::Component
{
public:
    struct Parts
    {
        std::vector<BoosterView*> boosterViews;
        ShopBoostersView* shopBoosters = nullptr;
        HideBeyondScreen* boostersTween = nullptr;
    };
    /// Editor references; binds the buttons. All must outlive the view.
    void SetParts(Parts parts);

    void OnInject(Platform::Injector& injector) override { injector.Call(this, &BoostersView::Construct); }
    /// Injection method; both must outlive the view.
    void Construct(Boosters& boosters, Level& level);

    void Start() override;

    /// Every button shows the count of its kind.
    void InitializeBoosters();
    void ShowBoosters();
    void HideBoosters();

private:
    void OpenShop(BoosterView& button);

    Parts parts;
    Boosters* boosters = nullptr;
    Level* level = nullptr;
    std::vector<Platform::Connection> clicks;
    Platform::Connection updated, won, reseted, started, bossPreparing;
};

} // namespace Veltmoor
