#pragma once
// Where the level attempt stands with its one second chance.
namespace Veltmoor
{

enum class SecondChanceType : int
{
    Await = 0,            // no offer yet in this attempt
    Active = 1,           // the offer is open and its advertisement window runs
    SecondChanceUsed = 2, // used or refused: the next hit loses at once
};

} // namespace Veltmoor
