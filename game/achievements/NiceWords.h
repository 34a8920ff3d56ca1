#pragma once
// Pops a praise word over every zombie killed: a word and a colour drawn independently from the
// settings, the word taken from the pool (or made when the pool has none) and pooled again when it hides.
#include "game/achievements/NiceWord.h"
#include "platform/core/Connection.h"
#include "platform/di/Factory.h"
#include "platform/di/IDisposable.h"

#include <tuple>
#include <vector>

namespace Veltmoor
{
class Localization;
class RandomSource;
class ZombieKilledEvent;
} // namespace Veltmoor

namespace Veltmoor::Achievements
{

class NiceWordsPool;
class NiceWordsSettings;

class NiceWords final : public Platform::IDisposable
{
public:
    using Dependencies = std::tuple<const NiceWordsSettings&, NiceWordsPool&, Platform::Factory<NiceWord>&,
                                    RandomSource&, const Localization&>;

    /// Listens to ZombieKilledEvent. Everything given must outlive this service.
    NiceWords(const NiceWordsSettings& settings, NiceWordsPool& pool, Platform::Factory<NiceWord>& factory,
              RandomSource& random, const Localization& localization);

    void ShowWord(const ZombieKilledEvent& event);
    /// Words on screen now.
    std::size_t Count() const { return shown.size(); }

    void Dispose() override;

private:
    struct Shown
    {
        NiceWord* word;
        Platform::Connection hid;
    };
    void Hid(NiceWord& word);

    const NiceWordsSettings& settings;
    NiceWordsPool& pool;
    Platform::Factory<NiceWord>& factory;
    RandomSource& random;
    const Localization& localization;
    std::vector<Shown> shown;
    Platform::Connection killed;
};

} // namespace Veltmoor::Achievements
