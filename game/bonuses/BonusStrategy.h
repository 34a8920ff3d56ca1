#pragma once
// The common strategy: publish a new T, made with no arguments. The bonuses whose event carries nothing
// are this strategy of their event.
#include "game/bonuses/IBonusStrategy.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/BlizzardBonusEvent.h"
#include "game/foundation/events/GoldBonusEvent.h"
#include "game/foundation/events/LaserBonusEvent.h"
#include "game/foundation/events/MissileStrikeBonusEvent.h"
#include "game/foundation/events/SecondTurretBonusEvent.h"
#include "game/foundation/events/SmallCannonBonusEvent.h"
#include "game/foundation/events/TripleShotBonusEvent.h"

namespace Veltmoor
{

template <typename T> class BonusStrategy : public IBonusStrategy
{
public:
    void SendEvent() const override
    {
        if (EventsBus* bus = EventsBus::Instance()) bus->Notify(T{});
    }
};

using GoldBonus = BonusStrategy<GoldBonusEvent>;
using LaserBonus = BonusStrategy<LaserBonusEvent>;
using TripleShotBonus = BonusStrategy<TripleShotBonusEvent>;
using MissileStrikeBonus = BonusStrategy<MissileStrikeBonusEvent>;
using SmallCannonBonus = BonusStrategy<SmallCannonBonusEvent>;
using BlizzardBonus = BonusStrategy<BlizzardBonusEvent>;
using SecondTurretBonus = BonusStrategy<SecondTurretBonusEvent>;

} // namespace Veltmoor
