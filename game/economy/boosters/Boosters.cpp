/*
 * Keeps the saved booster counts and spends them on events that other systems answer. Level
 * signals lead to SendBoosters, which uses at most one booster of each kind, and every spending
 * goes through UseBooster. Callers then finish with UpdateBoostersInfo, which saves the counts and
 * tells listeners. Initialize must run before the level signals have any effect, and Dispose ends
 * them.
 */
#include "game/economy/boosters/Boosters.h"

#include "game/economy/boosters/BoostersSettings.h"
#include "game/economy/boosters/ISecondTurretHolder.h"
#include "game/economy/boosters/ISmallCannons.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/Loader.h"
#include "game/foundation/SaveWriteError.h"
#include "game/foundation/Saver.h"
#include "game/foundation/events/SecondTurretBonusEvent.h"
#include "game/foundation/events/SmallCannonBonusEvent.h"
#include "game/foundation/events/TripleShotBonusEvent.h"
#include "game/level/Level.h"
#include "platform/core/Log.h"

namespace Veltmoor
{

Boosters::Boosters(const BoostersSettings& settings, Level& level, ISmallCannons& smallCannons,
                   ISecondTurretHolder& secondTurretHolder, Platform::DataFolder& folder)
    : settings(settings), level(level), smallCannons(smallCannons), secondTurretHolder(secondTurretHolder),
      folder(folder)
{
    data = Loader::LoadWithCrypto<BoostersData>(folder, settings.SaveLoadSettings());
}

void Boosters::Initialize()
{
    started = level.OnLevelStarted().Connect<&Boosters::SendBoosters>(this);
    bossPreparing = level.OnBossPreparing().Connect<&Boosters::SendBoosters>(this);
    reseted = level.OnLevelReseted().Connect<&Boosters::Reset>(this);
    ended = level.OnLevelEnded().Connect<&Boosters::ResetUsingBoostersOneShot>(this);
    // UseSecondTurret does not ask IsBoostersAvailable, so an owned second turret is put to use
    // here even below the minimum level.
    UseSecondTurret();
    UpdateBoostersInfo();
}

void Boosters::Dispose()
{
    started.Disconnect();
    bossPreparing.Disconnect();
    reseted.Disconnect();
    ended.Disconnect();
}

bool Boosters::IsBoostersAvailable() const
{
    return level.CurrentLevel() >= settings.MinLevelForBoosters();
}

int Boosters::GetBooster(BonusType bonusType) const
{
    // Looking up a kind without an entry appends one with 0, so even this read can grow the data.
    return data.GetBoosterCount(bonusType);
}

void Boosters::AddBooster(BonusType bonusType, int count)
{
    data.AddBooster(bonusType, count);
    // A second turret does not wait for the next level: with none held, adding 1 to a count of 0
    // spends it at once, and the save below writes 0.
    if (bonusType == BonusType::SecondTurret) UseSecondTurret();
    UpdateBoostersInfo();
}

void Boosters::SendBoosters()
{
    // A boss level announces its start twice (the boss flying in, then play): one spending per level.
    if (!IsBoostersAvailable() || isBoostersUsedOnLevel) return;
    // Set before any booster fires, so a start announced again from inside a handler spends
    // nothing more.
    isBoostersUsedOnLevel = true;
    UseSmallCannon();
    UseSecondTurret();
    UseTripleShot();
    // One save and one notification cover all the boosters spent above.
    UpdateBoostersInfo();
}

void Boosters::UseSmallCannon()
{
    // With the cannons at their cap the booster is kept for a later level instead of being wasted.
    if (GetBooster(BonusType::SmallCannon) > 0 && !smallCannons.IsMaxCannons())
        UseBooster<SmallCannonBonusEvent>(BonusType::SmallCannon);
}

void Boosters::UseSecondTurret()
{
    if (GetBooster(BonusType::SecondTurret) > 0 && !secondTurretHolder.HasTurret())
        UseBooster<SecondTurretBonusEvent>(BonusType::SecondTurret);
}

void Boosters::UseTripleShot()
{
    if (GetBooster(BonusType::TripleShot) > 0) UseBooster<TripleShotBonusEvent>(BonusType::TripleShot);
}

// The caller pairs the kind with its event type T, and the event carries no data of its own.
// Callers check beforehand that the count is above 0.
template <typename T> void Boosters::UseBooster(BonusType boosterType)
{
    // The count first: a handler that reads it already sees the booster gone.
    data.AddBooster(boosterType, -1);
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(T{});
}

void Boosters::UpdateBoostersInfo()
{
    try
    {
        Saver::SaveWithCrypto(folder, data, settings.SaveLoadSettings());
    }
    catch (const SaveWriteError& e)
    {
        // A failed save does not stop the game: the counts in memory stay right, and listeners are
        // still told below.
        Platform::Log::Error("the boosters were not saved, trying again at the next change: ", e.what());
    }
    onBoostersUpdated.Invoke();
}

void Boosters::Reset()
{
    // After a level reset a second turret is used again only if none is held and another booster
    // is left.
    UseSecondTurret();
    UpdateBoostersInfo();
}

} // namespace Veltmoor
