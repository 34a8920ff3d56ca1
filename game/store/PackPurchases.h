#pragma once
// Keeps the count of every pack bought, saved after each purchase.
#include "game/foundation/SaveLoadSettings.h"
#include "game/store/PackPurchasesData.h"

#include <string_view>
#include <tuple>

namespace Veltmoor
{

class CustomerSettings;

namespace Platform
{
class DataFolder;
}

class PackPurchases
{
public:
    using Dependencies = std::tuple<const CustomerSettings&, Platform::DataFolder&>;

    /// Loads the record named by the settings; both must outlive this service.
    PackPurchases(const CustomerSettings& settings, Platform::DataFolder& folder);

    /// Counts one purchase of `id` and saves; a failed save is logged and tried again at the next one.
    void Add(std::string_view id);
    const PackPurchasesData& Data() const { return data; }

private:
    const SaveLoadSettings& saveLoadSettings;
    Platform::DataFolder& folder;
    PackPurchasesData data;
};

} // namespace Veltmoor
