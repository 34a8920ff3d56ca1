/*
 * Runs the reward case's countdown, saves it, and rolls and grants the prize. The constructor
 * restores the countdown, decides whether the case is offered and copies the prize weights; from
 * then on Tick drives the countdown, the periodic save and the timer event. The rolling AddReward
 * picks a kind and passes it to the other overload, which pays the prize, tells the listeners and
 * restarts the countdown through Reset. The state they share is chestTimer, the seconds left, and
 * isOpened, which Load and Tick derive from it and Reset clears.
 */
#include "game/store/RewardCaseHolder.h"

#include "game/balance/DropChanceProvider.h"
#include "game/balance/LevelProvider.h"
#include "game/balance/ProviderController.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/OfflineRevenue.h"
#include "game/economy/boosters/Boosters.h"
#include "game/foundation/DropChance.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/Loader.h"
#include "game/foundation/UnbiasedOfflineTime.h"
#include "game/foundation/events/AddingCurrencyEvent.h"
#include "game/level/Level.h"
#include "game/store/RewardCaseSettings.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace Veltmoor
{

namespace
{
// Thirty minutes of offline revenue: the gold prize keeps pace with the player's upgrades.
constexpr float GoldPrizeMinutes = 30;
constexpr std::string_view NotSaved = "the reward case's countdown was not saved: ";
} // namespace

RewardCaseHolder::RewardCaseHolder(const RewardCaseSettings& settings, Level& level, CurrenciesVault& vault,
                                   Boosters& boosters, OfflineRevenue& offlineRevenue,
                                   const ProviderController& providers, Platform::DataFolder& folder,
                                   const Platform::BootClock& clock, RandomSource& random,
                                   Platform::Scene& scene)
    : RewardCaseHolder(settings, level, vault, boosters, offlineRevenue, providers.LevelProvider(),
                       providers.RewardChestDropChanceProvider(), folder, clock, random, scene)
{
}

RewardCaseHolder::RewardCaseHolder(const RewardCaseSettings& settings, Level& level, CurrenciesVault& vault,
                                   Boosters& boosters, OfflineRevenue& offlineRevenue,
                                   const LevelProvider& levelRows, const DropChanceProvider& chanceRows,
                                   Platform::DataFolder& folder, const Platform::BootClock& clock,
                                   RandomSource& random, Platform::Scene& scene)
    : settings(settings), level(level), vault(vault), boosters(boosters), offlineRevenue(offlineRevenue),
      levelRows(levelRows), chanceRows(chanceRows), folder(folder), clock(clock), random(random),
      scene(scene), file(folder, settings.SaveLoad())
{
    Load();
    CheckCaseAvailable();
    // Listens only while the case is still locked. CheckCaseAvailable drops the connection once
    // the case unlocks, so from then on it stays offered for the life of the holder.
    if (!isCaseAvailable)
        rewarding = level.OnRewarding().Connect<&RewardCaseHolder::CheckCaseAvailable>(this);
    chances.reserve(static_cast<std::size_t>(chanceRows.DataCount()));
    // Keeps the order of the rows, because AddReward uses the rolled index to look up the row in
    // AllData() again.
    for (const RemoteDropChanceSettings& row : chanceRows.AllData())
        chances.push_back(row.DropChance());
}

void RewardCaseHolder::Load()
{
    data = Loader::LoadWithCrypto<RewardTimerData>(folder, settings.SaveLoad());
    // With no countdown saved yet, chestTimer keeps its initial 0 and the case starts out opened.
    if (data.IsUsed()) chestTimer = data.TimerAt(UnbiasedOfflineTime::GetTick(clock));
    isOpened = chestTimer <= 0;
}

void RewardCaseHolder::CheckCaseAvailable()
{
    // The comparison is strict: with a minimum of 3, a next level of 3 is still too low and 4 is
    // the first to offer the case.
    isCaseAvailable = settings.MinLevelForCase() < level.NextLevel();
    if (isCaseAvailable) rewarding.Disconnect();
}

void RewardCaseHolder::Tick()
{
    // Until the case is offered, a tick neither counts down, saves nor raises the timer event.
    if (!isCaseAvailable) return;
    const float dt = scene.GetTime().UnscaledDeltaTime();
    if (!isOpened)
    {
        saveTimer += dt;
        if (saveTimer >= settings.MinSaveDelay())
        {
            saveTimer = 0;
            Write(EncodedSaveFile::When::InBackground); // in play: the frame does not wait for the storage
        }
    }
    // The state is settled before the listeners run, and the frame's time comes off after them.
    // With 0.01 s left and a frame of 0.02 s, this tick still reports 0.01 and closed; the next
    // one reports -0.01 and opened, and the timer then rests there until Reset.
    isOpened = chestTimer <= 0;
    onTimerUpdated.Invoke(chestTimer);
    if (!isOpened) chestTimer -= dt;
}

void RewardCaseHolder::Save()
{
    Write(EncodedSaveFile::When::Now);
}

void RewardCaseHolder::WaitForWrites()
{
    file.FlushOrLog(NotSaved);
}

void RewardCaseHolder::Write(EncodedSaveFile::When when)
{
    // The clock reading and the seconds left are stored as a pair, since Load needs both to take
    // off the time spent outside the game.
    data.SetLastTime(static_cast<double>(UnbiasedOfflineTime::GetTick(clock)), chestTimer);
    // The countdown stays in memory; the next save writes it again.
    file.SaveOrLog(data, when, NotSaved);
}

void RewardCaseHolder::Reset()
{
    saveTimer = 0;
    chestTimer = settings.MaxChestTimer();
    isOpened = false;
    // Must follow the refill of chestTimer, because Write stores its current value; saved earlier,
    // the spent countdown would come back after a restart.
    Save();
}

std::optional<RewardCaseData> RewardCaseHolder::AddReward()
{
    const int index = DropChance::GetRandom(chances, random);
    // Both failure exits of this method come before the grant, so the countdown is not restarted
    // and lastRewardType keeps its earlier value.
    if (index < 0)
    {
        Platform::Log::Error("configuration error: the reward case's prize table has no positive weight; "
                             "no prize is granted");
        return std::nullopt;
    }
    const std::string& id = chanceRows.AllData()[static_cast<std::size_t>(index)].Id();
    const std::optional<RewardCaseType> kind = ParseRewardCaseType(id);
    if (!kind)
    {
        Platform::Log::Error("configuration error: the reward case's prize row '", id,
                             "' names no prize; no prize is granted");
        return std::nullopt;
    }
    // Only a roll records the kind; a direct AddReward(kind) leaves it alone. RepeatReward before
    // any roll therefore grants Gold, the initial value.
    lastRewardType = *kind;
    return AddReward(*kind);
}

int RewardCaseHolder::Amount(RewardCaseType kind)
{
    switch (kind)
    {
    case RewardCaseType::Gold:
    {
        const RemoteGoldSettings* row = offlineRevenue.CurrentRow();
        // In float, as the rate is stored: 2.5 per minute is 75 exactly, 2.51 rounds up to 76.
        const float gold = row ? GoldPrizeMinutes * row->OfflineRevenue() : 0.0f;
        return static_cast<int>(std::min(std::ceil(gold), 2147483647.0f));
    }
    case RewardCaseType::Gems:
    {
        // The latest boss level reached, at least the first one.
        const int bossLevel = std::max(level.CurrentLevel() / 5, 1) * 5;
        // Integer division rounds down to a multiple of 5: level 13 looks up row "10", and level 3
        // is raised to row "5". A missing row makes the prize 0 gems.
        const RemoteLevelSettings* row = levelRows.GetRemoteSettings(std::to_string(bossLevel));
        return row ? row->Crystals() : 0;
    }
    case RewardCaseType::TwoLife:
        return 2;
    default:
        return 1;
    }
}

RewardCaseData RewardCaseHolder::AddReward(RewardCaseType kind)
{
    const int amount = Amount(kind);
    switch (kind)
    {
    case RewardCaseType::Gold:
        vault.AddCurrency(CurrencyType::Gold, amount);
        break;
    case RewardCaseType::Gems:
        vault.AddCurrency(CurrencyType::Crystals, amount);
        break;
    case RewardCaseType::TripleShot:
    case RewardCaseType::SecondTurret:
    case RewardCaseType::SmallCannon:
        // Dereferencing is valid because these three labels are exactly the kinds BoosterOf maps;
        // a new booster prize has to be added in both places.
        boosters.AddBooster(*BoosterOf(kind), 1);
        break;
    case RewardCaseType::OneLife:
    case RewardCaseType::TwoLife:
        // Lives are handed over as an event on the bus, not through the vault as gold and gems
        // are.
        if (EventsBus* bus = EventsBus::Instance())
            bus->Notify(AddingCurrencyEvent(CurrencyType::Life, amount));
        break;
    }
    const RewardCaseData prize(kind, amount);
    // Raised before Reset, so listeners run after the grant but still see the old countdown.
    onRewardAdded.Invoke(prize);
    Reset();
    return prize;
}

} // namespace Veltmoor
