#pragma once
// How a pack or a skin is paid; names as the pack and skin worksheets write them.
#include <array>
#include <string_view>

namespace Veltmoor
{

enum class PurchaseCurrency : int
{
    Ads = 0,
    Crystals = 1,
};

inline constexpr std::array<std::string_view, 2> PurchaseCurrencyNames = {"Ads", "Crystals"};

} // namespace Veltmoor
