/*
 * Loads the advertisement settings, hands them with the ad service to the existing Ads instance,
 * and binds the store's services. That instance must exist before Install runs; otherwise Install
 * throws before it binds anything.
 */
#include "game/store/StoreInstaller.h"

#include "game/foundation/ConfigurationError.h"
#include "game/store/Ads.h"
#include "game/store/Customer.h"
#include "game/store/PackPurchases.h"
#include "game/store/Roulette.h"
#include "platform/di/Container.h"

namespace Veltmoor
{

void StoreInstaller::Install(Platform::Container& container)
{
    adsSettings = folder.Load<AdsSettings>();
    Ads* ads = Ads::Instance();
    if (!ads) throw ConfigurationError("the advertisements have no home scene");
    ads->Use(sdk, analytics, adsSettings->RewardedAdUnitId());
    container.BindInstance(*adsSettings);
    container.BindInstance<IAds>(*ads);
    container.Bind<PackPurchases>();
    container.Bind<Customer>().ToInterfaces<>();
    container.Bind<Roulette>();
}

} // namespace Veltmoor
