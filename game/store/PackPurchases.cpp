/*
 * Loads the purchase record once at construction, then counts each purchase in memory and saves
 * the whole record again.
 */
#include "game/store/PackPurchases.h"

#include "game/foundation/Loader.h"
#include "game/foundation/SaveWriteError.h"
#include "game/foundation/Saver.h"
#include "game/store/CustomerSettings.h"
#include "platform/core/Log.h"

namespace Veltmoor
{

PackPurchases::PackPurchases(const CustomerSettings& settings, Platform::DataFolder& folder)
    : saveLoadSettings(settings.SaveLoadSettings()), folder(folder),
      data(Loader::LoadWithCrypto<PackPurchasesData>(folder, saveLoadSettings))
{
}

void PackPurchases::Add(std::string_view id)
{
    // Counted before the save, so a purchase whose write failed stays in memory and goes out with
    // the next successful save. Exceptions other than SaveWriteError reach the caller.
    data.Add(id);
    try
    {
        Saver::SaveWithCrypto(folder, data, saveLoadSettings);
    }
    catch (const SaveWriteError& e)
    {
        Platform::Log::Error("the pack purchases were not saved, trying again at the next one: ", e.what());
    }
}

} // namespace Veltmoor
