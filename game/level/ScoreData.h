#pragma once
// The saved score: the run score carried from the last won level into the next, and the best score
// reached at the end of a won level.
namespace Veltmoor
{

class ScoreData
{
public:
    ScoreData() = default;
    ScoreData(int score, int bestScore) : score(score), bestScore(bestScore) {}

    int Score() const { return score; }
    int BestScore() const { return bestScore; }

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("Score", self.score);
        archive.Member("BestScore", self.bestScore);
    }

private:
    int score = 0;
    int bestScore = 0;
};

} // namespace Veltmoor
