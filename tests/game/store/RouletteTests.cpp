// The roulette after a won level: the multiplier it draws and what it pays from the level's gold, with
// its sound and a single change of the purse.
#include "game/foundation/EventsBus.h"
#include "game/foundation/SettingsReader.h"
#include "game/foundation/events/GoldBonusEvent.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/store/Roulette.h"
#include "game/store/RouletteSettings.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/SoundRecipe.h"
#include "tests/game/economy/GoldFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace Veltmoor
{
namespace
{

// Keeps the clips as pointers, so a test can check that the very clip bound in the settings was
// played and not just that something sounded.
struct Listener
{
    int changes = 0;
    std::vector<const Platform::AudioClip*> sounds;
    void Changed() { ++changes; }
    void Sound(const PlaySoundEvent& e) { sounds.push_back(e.AudioClip()); }
};

struct RouletteFixture
{
    // A level whose gold bonus brings `bonusGold` per bonus, over a purse of 100.
    explicit RouletteFixture(int bonusGold)
        : gold(Testing::GoldRow({1, 0, 0, 0, 0, 0, 0, 0}, 1, 100, bonusGold), 100)
    {
        // `roulette` already exists when this body runs, since members are built first; its clip
        // is bound only now. The level starts before the listener subscribes, so changes made by
        // the start are not heard.
        clips.Add("pay", Platform::SoundRecipe{});
        settings.Bind(clips);
        gold.level->StartLevel();
        changed = gold.vault->OnCurrenciesChanged().Connect<&Listener::Changed>(&heard);
        sounds = EventsBus::Instance()->Subscribe<&Listener::Sound>(&heard);
    }
    // Raises one gold bonus on the shared bus. Its gold counts towards the level and leaves the
    // purse at 100 until the roulette pays.
    void Bonus() { EventsBus::Instance()->Notify(GoldBonusEvent{}); }

    // `gold` comes first because the roulette takes its vault, holder and random source. The
    // connections come last, so they are destroyed before the `heard` they call.
    Testing::GoldFixture gold;
    Platform::ClipLibrary clips{Platform::AudioFormat{}};
    RouletteSettings settings =
        RouletteSettings::Read(SettingsReader::FromText(R"({"getBonusClip": "pay"})", "r.json"));
    Roulette roulette{settings, *gold.vault, *gold.holder, gold.random};
    Listener heard;
    Platform::Connection changed, sounds;
};

TEST(Roulette, PaysTheLevelsGoldAgainTimesTheDrawnMultiplierWithOneChangeAndItsSound)
{
    constexpr int Max = std::numeric_limits<int>::max();
    // The multiplier applies to the level's gold and not to the purse: 150 gold and a draw of 2
    // turn 100 into 100 + 300.
    const struct
    {
        int bonusGold, bonuses, draw;
        std::int64_t purseAfter;
    } cases[] = {
        {150, 1, 1, 100 + 150},
        {150, 1, 2, 100 + 300},
        {150, 1, 3, 100 + 450},
        // Past the largest balance: 2·10⁹ × 3 does not fit an int, so it stops at the largest one.
        {2'000'000'000, 1, 3, Max},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.bonuses << " x " << c.bonusGold << " gold, draw " << c.draw);
        // A new fixture for each case, so each starts with a purse of 100 and no multiplier drawn.
        RouletteFixture f(c.bonusGold);
        for (int i = 0; i < c.bonuses; ++i)
            f.Bonus();
        EXPECT_EQ(f.roulette.Multiplier(), 0) << "nothing drawn yet";
        f.gold.random.Push(c.draw);
        EXPECT_EQ(f.roulette.GetRouletteMultiplier(), c.draw);
        // The upper bound passed to the random source is exclusive, so it has to be one more than
        // the largest multiplier for 3 to come up.
        EXPECT_EQ(f.gold.random.lastMin, Roulette::MinMultiplier);
        EXPECT_EQ(f.gold.random.lastMax, Roulette::MaxMultiplier + 1) << "1, 2 and 3 alike";
        EXPECT_EQ(f.roulette.Multiplier(), c.draw);
        EXPECT_EQ(f.gold.Purse(), 100) << "drawing pays nothing";
        // Forgets what the bonuses raised, so the counts below belong to the payment alone.
        f.heard.changes = 0;
        f.heard.sounds.clear();

        // Takes no argument: it uses the multiplier remembered from the last draw and the gold
        // collected on the level. A payment made in several steps would raise more than one
        // change.
        f.roulette.AddCurrency();
        EXPECT_EQ(f.gold.Purse(), c.purseAfter);
        EXPECT_EQ(f.heard.changes, 1);
        EXPECT_EQ(f.heard.sounds, (std::vector<const Platform::AudioClip*>{f.settings.GetBonusClip()}));
    }
}

// The level could bring 150 a bonus, but no bonus is raised. 3 × 0 is 0, and then the roulette
// must not touch the purse or play its sound, even though a multiplier was drawn.
TEST(Roulette, ALevelWonWithoutGoldPaysNothing)
{
    RouletteFixture f(150);
    f.gold.random.Push(3);
    f.roulette.GetRouletteMultiplier();
    f.roulette.AddCurrency();
    EXPECT_EQ(f.roulette.GoldOnLevel(), 0);
    EXPECT_EQ(f.gold.Purse(), 100);
    EXPECT_EQ(f.heard.changes, 0);
    EXPECT_TRUE(f.heard.sounds.empty());
}

} // namespace
} // namespace Veltmoor
