#pragma once
// The three currencies of the purse; balance rows and events name them, so they sit with the shared types.
namespace Veltmoor
{

enum class CurrencyType : int
{
    Gold = 0,
    Crystals = 1,
    Life = 2,
};

} // namespace Veltmoor
