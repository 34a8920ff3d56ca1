/*
 * Defines the coins by worth, with a table leading from a coin's place among the worksheet's coin
 * columns to its enum value. GoldProvider indexes that table with the column minus 1, so its order
 * must follow GoldProviderVarType from one to fiveHundred.
 */
#pragma once
// Coin denominations; the value is the coin's worth.
#include <array>
#include <string_view>

namespace Veltmoor
{

// The values have gaps, so they can't serve as array indexes: five is 5 but stands at index 2 of
// the table.
enum class GoldType : int
{
    one = 1,
    two = 2,
    five = 5,
    ten = 10,
    fifty = 50,
    hundred = 100,
    twoHundredFifty = 250,
    fiveHundred = 500,
};

/// The denominations in worksheet column order.
inline constexpr std::array<GoldType, 8> GoldTypesInColumnOrder = {GoldType::one,
                                                                   GoldType::two,
                                                                   GoldType::five,
                                                                   GoldType::ten,
                                                                   GoldType::fifty,
                                                                   GoldType::hundred,
                                                                   GoldType::twoHundredFifty,
                                                                   GoldType::fiveHundred};

} // namespace Veltmoor
