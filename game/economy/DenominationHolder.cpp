/*
 * Turns each coin event into a running label and takes it back when it ends. A label comes from
 * the pool or, if that has none, from the factory; it is then placed, started and kept in a list
 * beside the connection to its end event.
 */
#include "game/economy/DenominationHolder.h"

#include "game/economy/DenominationPool.h"
#include "game/economy/GoldData.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/SpawnDenominationEvent.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Veltmoor
{

DenominationHolder::DenominationHolder(DenominationPool& pool, Platform::Factory<Denomination>& factory)
    : pool(pool), factory(factory)
{
    denominations.reserve(32);
    if (EventsBus* bus = EventsBus::Instance())
        spawn = bus->Subscribe<&DenominationHolder::SpawnDenomination>(this);
}

void DenominationHolder::SpawnDenomination(const SpawnDenominationEvent& event)
{
    const GoldData* data = event.GoldData();
    // An event without coin data has no worth or colour to show, so no label is taken.
    if (!data) return;
    Denomination* label = pool.FromPool<Denomination>();
    if (!label)
    {
        label = &factory.Create();
        label->GetGameObject().SetActive(true);
    }
    // Placed before Initialize, which reads the current height as the start of the rise.
    label->GetTransform().SetPosition(event.SpawnPosition());
    label->Initialize(LabelOf(data->Worth()), data->DenominationColor());
    denominations.push_back({label, label->OnEnd().Connect<&DenominationHolder::RemoveDenomination>(this)});
}

void DenominationHolder::RemoveDenomination(Denomination& label)
{
    const auto it = std::find_if(denominations.begin(), denominations.end(),
                                 [&label](const Shown& shown) { return shown.label == &label; });
    // The entry goes, connection included, before the label is pooled, so its next showing begins
    // with a new connection of its own.
    if (it != denominations.end()) denominations.erase(it);
    pool.ToPool(label);
}

void DenominationHolder::Dispose()
{
    // New coins are cut off first, so no label is added while the list is emptied.
    spawn.Disconnect();
    denominations.clear();
}

} // namespace Veltmoor
