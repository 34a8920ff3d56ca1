/*
 * Pairs a borrowed pointer to the gold's data with its own copy of the position.
 */
#pragma once
// Picked-up gold asks for its floating denomination.
#include "platform/core/Vector3.h"

namespace Veltmoor
{

class GoldData;

class SpawnDenominationEvent
{
public:
    SpawnDenominationEvent(const ::Veltmoor::GoldData* goldData, Platform::Vector3 spawnPosition)
        : goldData(goldData), spawnPosition(spawnPosition)
    {
    }

    // The return type is fully qualified because the getter's name hides the class name in this
    // scope.
    const ::Veltmoor::GoldData* GoldData() const { return goldData; }
    Platform::Vector3 SpawnPosition() const { return spawnPosition; }

private:
    const ::Veltmoor::GoldData* goldData;
    Platform::Vector3 spawnPosition;
};

} // namespace Veltmoor
