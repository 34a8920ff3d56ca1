#pragma once
// One running shine: the streak it moves and the time since it last started over.
namespace Veltmoor
{

namespace Platform
{
class RectTransform;
}

struct Flare
{
    Platform::RectTransform* mainRect = nullptr;
    float resetTimer = 0;
};

} // namespace Veltmoor
