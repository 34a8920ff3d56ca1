#pragma once
// Currency sums are formed in 64 bits and saturated into 0…2147483647 before they reach a balance, so a
// grant that would pass the largest int stops there and can never wrap round into a charge.
#include <cstdint>
#include <limits>

namespace Veltmoor
{

class CurrencyAmount
{
public:
    static constexpr int Max = std::numeric_limits<int>::max();

    /// `value` clamped into 0…Max.
    static constexpr int Saturate(std::int64_t value)
    {
        return value < 0 ? 0 : value > Max ? Max : static_cast<int>(value);
    }
    /// `balance` + `value`, saturated. Any 64-bit `value` is safe: it is first clamped to what can
    /// matter, so the sum itself cannot overflow.
    static constexpr int Sum(int balance, std::int64_t value)
    {
        constexpr std::int64_t reach = std::int64_t{Max} + 1;
        const std::int64_t step = value < -reach ? -reach : value > reach ? reach : value;
        return Saturate(std::int64_t{balance} + step);
    }
    /// `amount` × `factor` (a payout doubled by an advertisement, a multiplied bonus), saturated.
    static constexpr int Multiply(int amount, std::int64_t factor)
    {
        if (amount <= 0 || factor <= 0) return 0;
        if (factor > Max / amount) return Max;
        return Saturate(std::int64_t{amount} * factor);
    }
};

} // namespace Veltmoor
