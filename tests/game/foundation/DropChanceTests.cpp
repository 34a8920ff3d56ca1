// Weighted picks, draw by draw: the "a <= w" walk gives the first non-zero entry one value more.
#include "ScriptedRandom.h"
#include "game/foundation/DropChance.h"

#include <gtest/gtest.h>

#include <vector>

namespace Veltmoor
{
namespace
{

TEST(DropChanceTest, PicksFollowTheWalk)
{
    const struct
    {
        std::vector<int> weights;
        int draw;
        int expected;
    } cases[] = {
        {{1, 1}, 0, 0},    {{1, 1}, 1, 0}, // weights 1 and 1: the first always wins
        {{0, 5}, 0, 1},    {{0, 5}, 4, 1}, // zero weights are skipped
        {{3, 2, 5}, 3, 0}, {{3, 2, 5}, 4, 1}, {{3, 2, 5}, 5, 1},
        {{3, 2, 5}, 6, 2}, {{3, 2, 5}, 9, 2}, {{2, 0, 0, 2}, 3, 3},
    };
    for (const auto& c : cases)
    {
        Testing::ScriptedRandom random({c.draw});
        EXPECT_EQ(DropChance::GetRandom(c.weights, random), c.expected) << "draw " << c.draw;
        EXPECT_EQ(random.lastMin, 0);
    }
}

TEST(DropChanceTest, DrawsOverTheSumOfTheWeights)
{
    Testing::ScriptedRandom random({0});
    const std::vector<int> weights{3, 2, 5};
    DropChance::GetRandom(weights, random);
    EXPECT_EQ(random.lastMax, 10);
}

TEST(DropChanceTest, NothingToChooseGivesMinusOne)
{
    Testing::ScriptedRandom random; // no draw is made at all
    EXPECT_EQ(DropChance::GetRandom({}, random), -1);
    const std::vector<int> zeros{0, 0};
    EXPECT_EQ(DropChance::GetRandom(zeros, random), -1);
}

} // namespace
} // namespace Veltmoor
