#pragma once
// How fast a shine runs over its button and how long until it starts over.
namespace Veltmoor
{

struct FlaresSettings
{
    float flareMoveDelay = 2.5f;
    float moveSpeed = 900;
};

} // namespace Veltmoor
