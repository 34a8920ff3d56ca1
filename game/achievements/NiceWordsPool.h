#pragma once
// The scene's pool of praise words, lent to the praise words only.
#include "game/foundation/Pool.h"

namespace Veltmoor::Achievements
{

class NiceWordsPool final : public Pool
{
};

} // namespace Veltmoor::Achievements
