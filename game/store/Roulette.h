#pragma once
// The roulette after an ordinary won level: draws a multiplier of 1 to 3 for the showing and pays the
// level's gold that many times again (the level's gold itself was paid at the win).
#include <cstdint>
#include <tuple>

namespace Veltmoor
{

class CurrenciesVault;
class GoldHolder;
class RandomSource;
class RouletteSettings;

class Roulette
{
public:
    static constexpr int MinMultiplier = 1;
    static constexpr int MaxMultiplier = 3;

    using Dependencies = std::tuple<const RouletteSettings&, CurrenciesVault&, GoldHolder&, RandomSource&>;

    /// Everything given must outlive the roulette.
    Roulette(const RouletteSettings& settings, CurrenciesVault& currenciesVault, GoldHolder& goldHolder,
             RandomSource& random);

    /// The gold collected in the level being rewarded.
    std::int64_t GoldOnLevel() const;
    /// Draws the multiplier of this showing, uniformly from MinMultiplier..MaxMultiplier, and keeps it.
    int GetRouletteMultiplier();
    /// The multiplier drawn last; 0 before the first showing.
    int Multiplier() const { return multiplier; }
    /// GoldOnLevel × Multiplier, in 64 bits, saturated into a balance's range.
    int Payout() const;
    /// Plays the payment's sound and adds the payout to the purse (one OnCurrenciesChanged). Nothing to
    /// pay (no gold this level) is not a payment: no sound, and the purse is left alone.
    void AddCurrency();

private:
    const RouletteSettings& settings;
    CurrenciesVault& currenciesVault;
    GoldHolder& goldHolder;
    RandomSource& random;
    int multiplier = 0;
};

} // namespace Veltmoor
