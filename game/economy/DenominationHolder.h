#pragma once
// Makes the floating labels of collected coins: one per SpawnDenominationEvent, taken from the label pool
// (or made by the label factory) and returned to it when its animation ends.
#include "game/economy/Denomination.h"
#include "platform/core/Connection.h"
#include "platform/di/Factory.h"
#include "platform/di/IDisposable.h"

#include <string>
#include <tuple>
#include <vector>

namespace Veltmoor
{

class DenominationPool;
class SpawnDenominationEvent;

class DenominationHolder final : public Platform::IDisposable
{
public:
    using Dependencies = std::tuple<DenominationPool&, Platform::Factory<Denomination>&>;

    /// Listens for SpawnDenominationEvent on the bus. Both must outlive the holder.
    DenominationHolder(DenominationPool& pool, Platform::Factory<Denomination>& factory);
    DenominationHolder(const DenominationHolder&) = delete;
    DenominationHolder& operator=(const DenominationHolder&) = delete;

    /// The text of a label for a coin worth `worth`: the number and "$" ("10$").
    static std::string LabelOf(int worth) { return std::to_string(worth) + "$"; }

    void SpawnDenomination(const SpawnDenominationEvent& event);
    void RemoveDenomination(Denomination& label);
    void Dispose() override;

    std::size_t Count() const { return denominations.size(); }

private:
    struct Shown
    {
        Denomination* label;
        Platform::Connection ended;
    };

    DenominationPool& pool;
    Platform::Factory<Denomination>& factory;
    std::vector<Shown> denominations;
    Platform::Connection spawn;
};

} // namespace Veltmoor
