/*
 * Integer draws leave a queue in the order they were given, after the asked bounds are recorded
 * for the test to inspect. An empty queue or a draw outside the bounds throws.
 */
#pragma once
// A random source that plays back a script, so weighted picks can be checked draw by draw.
#include "game/foundation/RandomSource.h"

#include <deque>
#include <stdexcept>
#include <utility>

namespace Veltmoor::Testing
{

class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(std::deque<int> draws = {}) : draws(std::move(draws)) {}

    void Push(int draw) { draws.push_back(draw); }

    int Range(int minInclusive, int maxExclusive) override
    {
        lastMin = minInclusive;
        lastMax = maxExclusive;
        if (draws.empty()) throw std::logic_error("scripted random ran out of draws");
        const int draw = draws.front();
        draws.pop_front();
        // An empty range such as (3, 3) checks the lower bound alone: 7 passes, 2 throws.
        if (draw < minInclusive || (maxExclusive > minInclusive && draw >= maxExclusive))
            throw std::logic_error("scripted draw outside the asked range");
        return draw;
    }
    // Takes nothing from the script.
    float Range(float min, float) override { return min; }

    int lastMin = 0;
    int lastMax = 0;

private:
    std::deque<int> draws;
};

} // namespace Veltmoor::Testing
