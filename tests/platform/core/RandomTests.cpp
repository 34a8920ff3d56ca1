/*
 * Compares generators with equal and different seeds draw by draw, then samples integer and float
 * ranges to check their bounds.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

using namespace Veltmoor::Platform;

TEST(Random, SameSeedSameSequenceAndRangesHold)
{
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i)
    {
        const auto x = a.Next();
        EXPECT_EQ(x, b.Next());
        differs |= x != c.Next();
    }
    EXPECT_TRUE(differs);
    for (int i = 0; i < 1000; ++i)
    {
        // The upper bound is excluded, so the results are 3 to 6.
        const int r = a.Range(3, 7);
        EXPECT_GE(r, 3);
        EXPECT_LT(r, 7);
        const float f = a.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    // An empty range returns its bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}
