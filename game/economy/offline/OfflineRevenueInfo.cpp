#include "game/economy/offline/OfflineRevenueInfo.h"

#include "game/foundation/ConvertNumber.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"

namespace Veltmoor
{

void OfflineRevenueInfo::SetParts(const Parts& newParts)
{
    parts = newParts;
    getting = parts.getRevenue ? parts.getRevenue->OnClick().Connect<&OfflineRevenueInfo::GetRevenue>(this)
                               : Platform::Connection{};
    doubling = parts.doublingRevenue
                   ? parts.doublingRevenue->OnClick().Connect<&OfflineRevenueInfo::DoubleRevenue>(this)
                   : Platform::Connection{};
}

void OfflineRevenueInfo::Initialize(int revenue)
{
    if (parts.revenueText) parts.revenueText->SetText(ConvertNumber::GetAbreviation(revenue));
}

} // namespace Veltmoor
