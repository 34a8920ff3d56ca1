/*
 * Draws a multiplier and pays the level's gold that many times. GetRouletteMultiplier has to run
 * before AddCurrency, because Payout reads the stored multiplier, which is 0 until the first draw.
 * Payment does not clear it, so a second AddCurrency would pay again.
 */
#include "game/store/Roulette.h"

#include "game/economy/CurrenciesVault.h"
#include "game/economy/CurrencyAmount.h"
#include "game/economy/GoldHolder.h"
#include "game/foundation/CurrencyType.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/RandomSource.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/store/RouletteSettings.h"

namespace Veltmoor
{

Roulette::Roulette(const RouletteSettings& rouletteSettings, CurrenciesVault& vault, GoldHolder& gold,
                   RandomSource& randomSource)
    : settings(rouletteSettings), currenciesVault(vault), goldHolder(gold), random(randomSource)
{
}

std::int64_t Roulette::GoldOnLevel() const
{
    return goldHolder.GoldOnLevel();
}

int Roulette::GetRouletteMultiplier()
{
    // The upper bound of Range is exclusive, hence the + 1: Range(1, 4) yields 1, 2 or 3.
    multiplier = random.Range(MinMultiplier, MaxMultiplier + 1);
    return multiplier;
}

int Roulette::Payout() const
{
    return CurrencyAmount::Multiply(CurrencyAmount::Saturate(GoldOnLevel()), multiplier);
}

void Roulette::AddCurrency()
{
    const int payout = Payout();
    // Also covers a call before the first draw, when the multiplier of 0 makes the payout 0.
    if (payout <= 0) return;
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(PlaySoundEvent(settings.GetBonusClip()));
    currenciesVault.AddCurrency(CurrencyType::Gold, payout);
}

} // namespace Veltmoor
