#pragma once
// Binds the achievements' services: the counters, the links that make the level and the zombies count,
// and the praise words with their pool and the template they are made from.
#include "game/foundation/Installer.h"
#include "game/foundation/SeededRandom.h"

#include <string>

namespace Veltmoor::Achievements
{

class NiceWordsPool;

class AchievementsInstaller final : public Installer
{
public:
    /// The pool must outlive the container.
    AchievementsInstaller(NiceWordsPool& niceWordsPool, std::string niceWordAsset)
        : niceWordsPool(niceWordsPool), niceWordAsset(std::move(niceWordAsset))
    {
    }

    void Install(Platform::Container& container) override;

private:
    NiceWordsPool& niceWordsPool;
    std::string niceWordAsset;
    SeededRandom wordsRandom{0x5EED};
};

} // namespace Veltmoor::Achievements
