#pragma once
// The saved level progress: the level to play next and the failed attempts on it. MaxLevel (the number
// of level rows) is set on every load and never saved.
#include <algorithm>
#include <limits>

namespace Veltmoor
{

class LevelData
{
public:
    static constexpr int MinLevel = 1;

    /// The level to be played next (the current one while a level is played).
    int Level() const { return level; }
    /// Failed attempts on Level since it was last completed.
    int AttemptsOnLevel() const { return attemptsOnLevel; }
    int MaxLevel() const { return maxLevel; }

    /// Sets the number of level rows and pulls a saved level that lies outside 1…MaxLevel back into it
    /// (rows removed by an update, or a damaged save); negative attempts read as 0.
    void SetMaxLevel(int rows);

    /// Level + 1, kept within 1…MaxLevel.
    int NextLevel() const { return Clamp(level + 1); }
    void IncreaseLevel() { level = NextLevel(); }
    /// Stops at the largest int rather than wrapping round to negative attempts.
    void IncreaseAttempts()
    {
        if (attemptsOnLevel < std::numeric_limits<int>::max()) ++attemptsOnLevel;
    }
    void ClearAttempts() { attemptsOnLevel = 0; }

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("Level", self.level);
        archive.Member("AttemptsOnLevel", self.attemptsOnLevel);
    }

private:
    int Clamp(int value) const { return std::max(MinLevel, std::min(value, maxLevel)); }

    int level = MinLevel;
    int attemptsOnLevel = 0;
    int maxLevel = 0;
};

} // namespace Veltmoor
