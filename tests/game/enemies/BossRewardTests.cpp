// The boss reward step: the crystals are granted when the boss dies, and a case that shows them holds the
// win sequence until it has been closed.
#include "game/enemies/Boss.h"
#include "game/enemies/BossAttack.h"
#include "game/enemies/BossAttackView.h"
#include "game/enemies/IBossRewardCase.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/AddingCurrencyEvent.h"
#include "tests/game/enemies/WaveScene.h"

#include <gtest/gtest.h>

namespace Veltmoor::Testing
{
namespace
{

// Kills a boss once without and once with a case attached, and checks that the crystals are paid
// at the kill in both runs while the view's end event waits for the case to close. ShownCase
// records the amounts it is given and leaves the closing to the test, which invokes the event
// itself. RewardLog adds up crystals from the bus and counts ends from the view.
struct ShownCase final : IBossRewardCase
{
    void ShowBossReward(int amount) override { shown.push_back(amount); }
    Platform::Event<>& OnBossRewardShown() override { return closed; }
    std::vector<int> shown;
    Platform::Event<> closed;
};

struct RewardLog
{
    void Currency(const AddingCurrencyEvent& e) { crystals += e.Count(); }
    void Ended() { ++ends; }
    int crystals = 0, ends = 0;
};

TEST(BossReward, TheCrystalsArePaidAtTheDeathAndACaseHoldsTheEndUntilItIsClosed)
{
    for (const bool withCase : {false, true})
    {
        SCOPED_TRACE(withCase ? "with a case" : "without a case");
        // Four plain rows put the boss row fifth, matching level 5, where the boss appears.
        std::vector<Row> rows(4, Row{.enemiesOnLevel = 1, .chances = {100, 0, 0, 0}});
        rows.push_back(Row{.maxOnScreen = 2, .chances = {100, 0, 0, 0}, .bossHp = 100, .crystals = 7});
        WaveScene wave(rows);
        ShownCase rewardCase;
        BossAttackView& view = wave.Get<BossAttackView>();
        if (withCase) view.SetRewardCase(&rewardCase);
        // Listens from the first level on, so the 7 crystals and the single end also show that the
        // four earlier wins add nothing.
        RewardLog log;
        const Platform::Connection paid = EventsBus::Instance()->Subscribe<&RewardLog::Currency>(&log);
        const Platform::Connection ended = view.OnEnded().Connect<&RewardLog::Ended>(&log);
        wave.level->StartLevel();
        for (int won = 0; won < 4; ++won)
        {
            wave.level->CompleteLevel();
            wave.level->StartLevel();
        }
        BossAttack& attack = wave.Get<BossAttack>();
        for (int i = 0; i < 120 && attack.State() != AttackState::Active; ++i)
            wave.Frame();
        ASSERT_NE(attack.CurrentBoss(), nullptr);
        // OneShot kills whatever the damage number says: 0 is passed here against 100 health.
        attack.CurrentBoss()->Hit(HitType::OneShot, 0);
        EXPECT_EQ(log.crystals, 7) << "paid at once, so quitting during the case loses nothing";
        EXPECT_EQ(view.LastReward(), 7);
        if (!withCase)
        {
            EXPECT_EQ(log.ends, 1);
            continue;
        }
        EXPECT_EQ(rewardCase.shown, std::vector<int>{7});
        EXPECT_EQ(log.ends, 0) << "the win sequence waits for the case";
        rewardCase.closed.Invoke();
        EXPECT_EQ(log.ends, 1);
        rewardCase.closed.Invoke();
        EXPECT_EQ(log.ends, 1) << "one end per reward";
    }
}

} // namespace
} // namespace Veltmoor::Testing
