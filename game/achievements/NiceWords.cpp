/*
 * Shows a praise word for each ZombieKilledEvent and recycles the word objects. ShowWord takes a
 * word from the pool or the factory, places and starts it, and records it in shown with its OnHid
 * connection; Hid removes that record and returns the word to the pool. The constructor does the
 * costly preparation ahead of play.
 */
#include "game/achievements/NiceWords.h"

#include "game/achievements/NiceWordsPool.h"
#include "game/achievements/NiceWordsSettings.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/RandomSource.h"
#include "game/foundation/events/ZombieKilledEvent.h"
#include "game/services/Localization.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Veltmoor::Achievements
{

NiceWords::NiceWords(const NiceWordsSettings& settings, NiceWordsPool& pool,
                     Platform::Factory<NiceWord>& factory, RandomSource& random,
                     const Localization& localization)
    : settings(settings), pool(pool), factory(factory), random(random), localization(localization)
{
    // Room for 16 words at once before the list has to allocate during play.
    shown.reserve(16);
    if (EventsBus* bus = EventsBus::Instance()) killed = bus->Subscribe<&NiceWords::ShowWord>(this);
    // The first praise of a run would otherwise rasterise its letters in the middle of play.
    std::string all;
    for (const std::string& id : settings.NiceWords())
        all += localization.GetLocalization(id);
    // Without any text there are no glyphs to prepare, so no sample word is made.
    if (all.empty()) return;
    NiceWord& sample = factory.Create();
    sample.PrepareGlyphs(all);
    // The sample is not wasted: it goes into the pool for a later kill to use.
    pool.ToPool(sample);
}

void NiceWords::ShowWord(const ZombieKilledEvent& event)
{
    if (settings.NiceWords().empty() || settings.Colors().empty()) return;
    NiceWord* word = pool.FromPool<NiceWord>();
    if (!word) word = &factory.Create();
    const auto& words = settings.NiceWords();
    const auto& colors = settings.Colors();
    // The index relies on Range leaving out its upper bound: three words need 0 to 2. The word is
    // drawn before the colour, and swapping the draws would change a seeded run's words.
    const std::string& id = words[static_cast<std::size_t>(random.Range(0, static_cast<int>(words.size())))];
    const Platform::Color color =
        colors[static_cast<std::size_t>(random.Range(0, static_cast<int>(colors.size())))];
    // Must come before Initialize, which takes the start of the upward drift from this position.
    word->GetTransform().SetPosition(event.DeadPosition());
    std::string text = localization.GetLocalization(id);
    // A word missing from the rows still shows something rather than an empty pop.
    word->Initialize(text.empty() ? id : text, color);
    shown.push_back({word, word->OnHid().Connect<&NiceWords::Hid>(this)});
}

void NiceWords::Hid(NiceWord& word)
{
    // Found by address, since several words can be on screen and need not hide in the order they
    // were shown.
    const auto it =
        std::find_if(shown.begin(), shown.end(), [&word](const Shown& s) { return s.word == &word; });
    if (it != shown.end()) shown.erase(it);
    pool.ToPool(word);
}

void NiceWords::Dispose()
{
    killed.Disconnect();
    // Only the records and their connections are dropped; words still on screen are neither hidden
    // nor pooled here.
    shown.clear();
}

} // namespace Veltmoor::Achievements
