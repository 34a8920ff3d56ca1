/*
 * Edits the layer table, writing each pair into both rows so that it stays symmetric.
 */
#include "platform/physics/LayerMatrix.h"

#include "platform/core/Log.h"

namespace Veltmoor::Platform
{

void LayerMatrix::Set(int a, int b, bool collide)
{
    if (!InRange(a) || !InRange(b))
    {
        Log::Error("LayerMatrix::Set refused: layers ", a, " and ", b, " must both be in 0..31");
        return;
    }
    const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
    if (collide)
    {
        rows_[ua] |= 1u << b;
        rows_[ub] |= 1u << a;
    }
    else
    {
        // For layers 3 and 5 this clears bit 5 of row 3 and bit 3 of row 5.
        rows_[ua] &= ~(1u << b);
        rows_[ub] &= ~(1u << a);
    }
}

} // namespace Veltmoor::Platform
