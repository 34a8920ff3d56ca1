// The level's gold: which faces a drop shows, whether a kill drops at all, what a pickup adds to the
// level's gold and the counter, what reaches the purse at a loss and at a win (and only once), the
// bonus gold, the boss shower, and the lost-level offer that pays at most once.
#include "game/balance/BulletsPerSecondProvider.h"
#include "game/balance/FirepowerProvider.h"
#include "game/balance/GoldProvider.h"
#include "game/balance/LevelProvider.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/DenominationHolder.h"
#include "game/economy/DenominationPool.h"
#include "game/economy/GoldDrop.h"
#include "game/economy/GoldHolder.h"
#include "game/economy/GoldHolderSettings.h"
#include "game/economy/GoldHolderView.h"
#include "game/economy/GoldPool.h"
#include "game/economy/GoldSettings.h"
#include "game/economy/GoldSpawner.h"
#include "game/economy/Upgrades.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/GameCameraData.h"
#include "game/foundation/IAds.h"
#include "game/foundation/SingletonHome.h"
#include "game/foundation/events/GoldBonusEvent.h"
#include "game/foundation/events/SmallZombieKilledEvent.h"
#include "game/level/Level.h"
#include "platform/core/TypeId.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Injector.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "tests/game/economy/GoldFixture.h"
#include "tests/game/foundation/ScriptedRandom.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Veltmoor
{
namespace
{

using Testing::Dt;
using Testing::GoldFixture;
using Testing::GoldRow;
using Testing::LendingInjector;
using Testing::PickupsLayer;
using Testing::TurretLayer;

/// Keeps every request; the test answers them when it likes.
class HeldAds final : public IAds
{
public:
    // The id is copied because a string_view may not outlive the call. Both lists grow together,
    // so request n has its placement and its action at the same index.
    void LoadRewardAd(const Platform::Object&, RewardAction action, std::string_view adsId) override
    {
        placements.emplace_back(adsId);
        actions.push_back(std::move(action));
    }
    bool IsShowing() const override { return false; }
    // The action stays in the list after it is called, so a test can answer one request twice. An
    // index that was never requested throws.
    void Answer(std::size_t request, bool rewarded) { actions.at(request)(rewarded); }

    std::vector<std::string> placements;
    std::vector<RewardAction> actions;
};

// Faces 1, 5 and 50 weighted 50/30/20: a face draw of 0..50 gives 1, 51..80 gives 5, 81..99 gives 50.
const std::vector<int> threeFaces{50, 0, 30, 0, 20, 0, 0, 0};
// Faces 5, 10 and 50 weighted 40/30/30: 0..40 gives 5, 41..70 gives 10, 71..99 gives 50.
const std::vector<int> payoutFaces{0, 0, 40, 30, 30, 0, 0, 0};

TEST(GoldDrops, FacesFollowTheDrawsWithTheWeightWalkOfDropChance)
{
    const struct
    {
        int draw;
        int worth;
    } cases[] = {{0, 1}, {50, 1}, {51, 5}, {80, 5}, {81, 50}, {99, 50}};
    // The walk adds up the weights and stops at the first sum that is not below the draw. The sums
    // here are 50, 80 and 100, so 50 still gives the first face and 51 the next. A column of
    // weight 0 adds nothing and is passed over.
    for (const auto& c : cases)
    {
        // A new fixture for each case, so no draw or coin is left over from the one before.
        GoldFixture f(GoldRow(threeFaces, 1, 100, 0));
        f.random.Push(c.draw);
        Gold* coin = f.spawner->SpawnGold({0, 0, 0}, true);
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->Worth(), c.worth) << "face draw " << c.draw;
        EXPECT_EQ(f.random.lastMax, 100) << "faces are drawn over the sum of their weights";
    }
}

TEST(GoldDrops, DropChanceDecidesWhetherAKillDropsAtAll)
{
    // The comparison includes the chance itself: at 60 a draw of 60 drops and 61 does not. That
    // alone would let draw 0 through at a chance of 0, so the first case checks that 0 still means
    // never.
    const struct
    {
        int dropChance;
        int draw;
        bool drops;
    } cases[] = {{0, 0, false},   {0, 99, false}, {100, 0, true},
                 {100, 99, true}, {60, 60, true}, {60, 61, false}};
    for (const auto& c : cases)
    {
        GoldFixture f(GoldRow(threeFaces, 1, c.dropChance, 0));
        f.random.Push(c.draw);
        EXPECT_EQ(f.spawner->TryGetGold(), c.drops) << c.dropChance << "% with draw " << c.draw;
    }
}

TEST(GoldDrops, AKillMakesItsCountOfCoinsEachWithItsOwnFace)
{
    GoldFixture f(GoldRow(threeFaces, 3, 100, 0));
    // The first 0 is the drop roll; the three draws after it give the faces 1, 5 and 50, whose sum
    // of 56 is checked below.
    f.Kill(0, {0, 51, 81});
    std::vector<int> worths;
    for (const Gold* coin : f.holder->UnpickedGold())
        worths.push_back(coin->Worth());
    EXPECT_EQ(worths, (std::vector<int>{1, 5, 50}));
    EXPECT_EQ(f.holder->Data().GetAllGold(), 56);
    f.Kill(99, {0, 0, 0}); // 100 % drops even at the top draw
    // The second kill adds its three coins to the three still lying there.
    EXPECT_EQ(f.holder->UnpickedGold().size(), 6u);
}

TEST(GoldDrops, CoinsBornPastAnEdgeArePushedBackInWithoutALift)
{
    const struct
    {
        float x;
        Platform::Vector2 velocity;
    } cases[] = {
        {6.0f, {-2.5f, 0}}, {-6.0f, {2.5f, 0}}, {0.0f, {-2.5f, 1.2f}}}; // inside: the draws' low ends
    for (const auto& c : cases)
    {
        GoldFixture f(GoldRow(threeFaces, 1, 100, 0));
        // Only the face is scripted; the velocity draws fall at their low ends. Those show for the
        // coin born inside, while one past the edge at 5.4 gets a fixed push towards the middle.
        f.random.Push(0);
        Gold* coin = f.spawner->SpawnGold({c.x, 0, 0}, true);
        ASSERT_NE(coin, nullptr);
        const Platform::Vector2 v = coin->Rigidbody()->Velocity();
        EXPECT_FLOAT_EQ(v.x, c.velocity.x) << "born at x " << c.x;
        EXPECT_FLOAT_EQ(v.y, c.velocity.y) << "born at x " << c.x;
    }
}

TEST(GoldPickup, CoinsCountIntoTheLevelAndTheCounterShowsEachArrivalsValue)
{
    GoldFixture f(GoldRow(threeFaces, 2, 100, 7), 1000);
    f.level->StartLevel();
    // After the drop roll, 81 gives the 50 and 51 gives the 5.
    f.Kill(0, {81, 51});
    Gold& fifty = f.Collect(50);
    Gold& five = f.Collect(5);
    EXPECT_EQ(f.holder->GoldOnLevel(), 55);
    // The counter shows the purse plus the level's gold, 1000 + 55, although nothing has been paid
    // in yet.
    EXPECT_EQ(f.holder->CachedMainGold(), 1055);
    EXPECT_EQ(f.Purse(), 1000) << "the purse waits for the level's end";
    EXPECT_EQ(f.holder->PickedGold().size(), 2u);
    EXPECT_EQ(f.labels->Count(), 2u) << "one floating label per pickup";

    // A bonus box while both are still flying lifts both pending values and shows the new total at once.
    std::vector<std::int64_t> shown;
    struct Recorder
    {
        std::vector<std::int64_t>* out;
        void Got(std::int64_t v) { out->push_back(v); }
    } recorder{&shown};
    // The subscription lasts as long as this object, so it must be kept in a variable while the
    // bonus is sent.
    Platform::Connection got = f.holder->OnBonusGot().Connect<&Recorder::Got>(&recorder);
    EventsBus::Instance()->Notify(GoldBonusEvent{});
    // 1055 plus the bonus of 7, shown without waiting for a coin to land.
    EXPECT_EQ(shown, (std::vector<std::int64_t>{1062}));
    EXPECT_EQ(f.holder->GoldOnLevel(), 62);
    // Whatever the order of arrival, each shows the counter as it stood after its own pickup.
    EXPECT_EQ(f.holder->GetGoldDenomination(five), 1062);
    // The fifty was picked up first, at 1050, and the five second, at 1055; the bonus adds 7 to
    // each. They are asked for in the opposite order to show that the values were fixed at pickup.
    EXPECT_EQ(f.holder->GetGoldDenomination(fifty), 1057);
}

TEST(GoldPickup, LabelsReadTheFaceAndGoBackToThePoolWhenTheyEnd)
{
    GoldFixture f(GoldRow(threeFaces, 1, 100, 0));
    f.level->StartLevel();
    f.Kill(0, {81});
    f.Collect(50);
    ASSERT_EQ(f.labels->Count(), 1u);
    const Denomination* label = f.scene.FindObjectOfType<Denomination>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text()->text, "50$");
    // The cast drops a part of a frame, so two more are added to be sure that the label's time is
    // over.
    f.Frames(static_cast<int>(Denomination::Seconds / Dt) + 2);
    EXPECT_EQ(f.labels->Count(), 0u);
    // A label that has ended waits in the pool to be used again and is not destroyed.
    EXPECT_EQ(f.labelPool->PoolSize(), 1);
}

TEST(GoldPickup, TheTurretTakesAFallingCoinButNotAShowerCoin)
{
    GoldFixture f(GoldRow(threeFaces, 1, 100, 0));
    f.level->StartLevel();
    Platform::GameObject& turret = f.scene.CreateObject("Turret");
    turret.SetLayer(TurretLayer);
    turret.GetTransform().SetPosition({0, -3, 0});
    // Eight units wide and centred on x 0, so both the coin at 0 and the shower at 1 come down on
    // it.
    turret.AddComponent<Platform::BoxCollider>(Platform::Vector2{8, 1}, Platform::Vector2{});
    f.Kill(0, {81});
    // One face draw for each of the four shower coins, pushed after the kill has used up its own.
    for (int i = 0; i < 4; ++i)
        f.random.Push(0);
    f.holder->SpawnFakeGold({1, 0, 0});
    // One and a half seconds, long enough for the coin to come down to the turret.
    f.Frames(90);
    EXPECT_EQ(f.holder->GoldOnLevel(), 50);
    EXPECT_TRUE(f.holder->UnpickedGold().empty());
    EXPECT_EQ(f.holder->FakeGold().size(), 4u) << "shower coins are never collected by touch";
}

TEST(GoldPayout, ALossPaysTheCollectedGoldAndAWinAlsoTheCoinsLeftOnTheField)
{
    for (const bool won : {false, true})
    {
        GoldFixture f(GoldRow(payoutFaces, 3, 100, 0), 1000);
        f.level->StartLevel();
        // The draws give 50, 10 and 5. Draw 0 lands on 5, the first face with any weight, and not
        // on the empty columns before it.
        f.Kill(0, {71, 41, 0}); // 50, 10, 5
        f.Collect(50);
        f.Collect(5);
        int told = 0;
        struct Counter
        {
            int* n;
            void Changed() { ++*n; }
        } counter{&told};
        // Connected after the level has started, so the payout is the only change that can be
        // counted.
        Platform::Connection changed = f.vault->OnCurrenciesChanged().Connect<&Counter::Changed>(&counter);
        if (won)
            f.level->CompleteLevel();
        else
            f.level->LoseLevel();
        // A loss pays the 50 and the 5 that were collected. A win adds the 10 still lying on the
        // field, which makes 1065.
        EXPECT_EQ(f.Purse(), won ? 1065 : 1055) << (won ? "won" : "lost");
        EXPECT_EQ(told, won ? 0 : 1) << "a win pays silently; the counter runs up as the coins land";
    }
}

TEST(GoldPayout, CoinsLeftFromAWonLevelAreNotPaidAgainInTheNext)
{
    GoldFixture f(GoldRow(payoutFaces, 1, 100, 0));
    f.level->StartLevel();
    f.Kill(0, {71}); // one 50, never collected
    f.level->CompleteLevel();
    ASSERT_EQ(f.Purse(), 50);
    // The level must be moved on after the win before it can be started again; starting is what
    // clears the old coins.
    f.level->SetWinStateLevel();
    f.level->StartLevel();
    EXPECT_TRUE(f.holder->UnpickedGold().empty()) << "the last level's coins are gone from the field";
    // The second level earned nothing, so a payment here could only be the first level's 50 again.
    f.level->CompleteLevel();
    EXPECT_EQ(f.Purse(), 50);
    // The coins are removed at the end of a frame, so the pool is counted only after one has
    // passed.
    f.Frame();
    EXPECT_EQ(f.pool->PoolSize(), 0) << "coins destroyed at a new level are not pooled";
}

TEST(GoldPayout, TheBossShowerPaysTwiceTheBonusOnceWhenItsLastCoinGoes)
{
    GoldFixture f(GoldRow(threeFaces, 1, 100, 30));
    f.level->StartLevel();
    for (int i = 0; i < 4; ++i)
        f.random.Push(0);
    f.holder->SpawnFakeGold({0, 0, 0});
    // A copy, because each deletion below takes a coin out of the holder's own list.
    const std::vector<Gold*> shower = f.holder->FakeGold();
    ASSERT_EQ(shower.size(), 4u);
    for (std::size_t i = 0; i + 1 < shower.size(); ++i)
        f.holder->DeleteFakeGold(*shower[i]);
    // Three of the four coins are gone and nothing has been paid: the payment hangs on the last
    // one.
    EXPECT_EQ(f.Purse(), 0);
    f.holder->DeleteFakeGold(*shower.back());
    // Reporting the last coin a second time must not pay again: the purse holds 30 × 2, not 120.
    f.holder->DeleteFakeGold(*shower.back());
    EXPECT_EQ(f.Purse(), 60);
}

TEST(GoldPayout, AmountsSaturateAtThePursesLimitInsteadOfWrapping)
{
    GoldFixture f(GoldRow(threeFaces, 1, 100, 2000000000), 5);
    f.level->StartLevel();
    EventsBus::Instance()->Notify(GoldBonusEvent{});
    // The first bonus lifts the level's gold to 2,000,000,000. The second would make it
    // 4,000,000,000, more than an int can hold, so it stops at the limit.
    EventsBus::Instance()->Notify(GoldBonusEvent{});
    EXPECT_EQ(f.holder->GoldOnLevel(), GoldHolderData::MaxGold);
    EXPECT_EQ(f.holder->CachedMainGold(), GoldHolderData::MaxGold);
    f.level->LoseLevel();
    EXPECT_EQ(f.Purse(), GoldHolderData::MaxGold);
    EXPECT_EQ(f.holder->BonusAmount(), GoldHolderData::MaxGold) << "level gold × 3 stays in range";
    // The bonus counts as paid even though a full purse cannot show it.
    EXPECT_TRUE(f.holder->GetBonus());
    EXPECT_EQ(f.Purse(), GoldHolderData::MaxGold);
}

// Adds the view of the lost-level offer to the gold fixture, starting from a purse of 100. It is
// fed by the injector, with advertisements that wait for the test to answer.
struct OfferFixture : GoldFixture
{
    HeldAds ads;
    GoldHolderView* view = nullptr;
    Platform::Button* button = nullptr;
    Platform::GameObject* panel = nullptr;

    OfferFixture() : GoldFixture(GoldRow(threeFaces, 1, 100, 0), 100)
    {
        injector.Lend(cameraData);
        injector.Lend(*holder);
        // The cast chooses the key: lent as ScriptedRandom, the object would not be found by a
        // class that asks for RandomSource.
        injector.Lend(static_cast<RandomSource&>(random));
        injector.Lend(static_cast<IAds&>(ads));
        // Has to come before the view is created, since the view gets the holder and the
        // advertisements from the injector.
        scene.SetInjector(&injector);
        // Stays open until the constructor ends, so the view already has its panel and button when
        // the scope closes.
        Platform::Scene::ConstructionScope scope(scene);
        Platform::GameObject& go = scene.CreateObject("Gold View");
        panel = &scene.CreateObject("Offer", &go);
        button = &scene.CreateObject("Get", panel).AddComponent<Platform::Button>();
        view = &go.AddComponent<GoldHolderView>();
        GoldHolderView::Parts parts;
        parts.offerPanel = panel;
        parts.getBonus = button;
        view->SetParts(parts);
    }
    /// A lost level with 50 collected, the lose screen shown.
    void LoseWithGold()
    {
        level->StartLevel();
        Kill(0, {81});
        Collect(50);
        level->LoseLevel();
        // The 100 from the start plus the 50 paid at the loss. The offer is worth another 150 on
        // top.
        ASSERT_EQ(Purse(), 150);
        ASSERT_TRUE(view->ShowBonus());
    }
};

TEST(LostLevelOffer, PaysOnceHoweverOftenItIsPressedOrAnswered)
{
    OfferFixture f;
    f.LoseWithGold();
    int ended = 0;
    struct Counter
    {
        int* n;
        void Ended() { ++*n; }
    } counter{&ended};
    Platform::Connection end = f.view->OnOfferEnded().Connect<&Counter::Ended>(&counter);
    // The press only sends a request; the purse does not change until the advertisement is
    // answered.
    f.view->GetBonusByAd();
    EXPECT_FALSE(f.button->Interactable()) << "the first press disables the button";
    f.view->GetBonusByAd();
    ASSERT_EQ(f.ads.placements, (std::vector<std::string>{"gold_offer"})) << "a second press asks nothing";
    f.ads.Answer(0, true);
    EXPECT_EQ(f.Purse(), 300) << "the level's 50 × 3 on top of the 50 paid at the loss";
    // The same advertisement reports success again, then the button is pressed again, then the
    // holder is asked directly. Each of the three ways to the payment has to find it already made.
    f.ads.Answer(0, true);
    f.view->GetBonusByAd();
    EXPECT_FALSE(f.holder->GetBonus());
    EXPECT_EQ(f.Purse(), 300);
    EXPECT_EQ(f.ads.placements.size(), 1u);
    // The end is announced once, and the panel is hidden with it.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(f.panel->ActiveSelf());
}

TEST(LostLevelOffer, AFailedAdvertisementGivesTheButtonBackForAnotherTry)
{
    OfferFixture f;
    f.LoseWithGold();
    f.view->GetBonusByAd();
    // A failure pays nothing and leaves the offer open, so the next press may send a new request.
    f.ads.Answer(0, false);
    EXPECT_TRUE(f.button->Interactable());
    EXPECT_EQ(f.Purse(), 150);
    f.view->GetBonusByAd();
    ASSERT_EQ(f.ads.placements.size(), 2u);
    // The second request has index 1. It pays the full 150, since the failed try did not use up
    // the offer.
    f.ads.Answer(1, true);
    EXPECT_EQ(f.Purse(), 300);
}

TEST(LostLevelOffer, CoinsTheDeadTurretCatchesAfterTheLossDoNotRaiseIt)
{
    OfferFixture f;
    f.level->StartLevel();
    f.Kill(0, {81});
    f.Collect(50);
    // A coin worth 1 that is still on the field when the level is lost.
    f.Kill(0, {0});
    f.level->LoseLevel();
    f.Collect(1);
    ASSERT_TRUE(f.view->ShowBonus());
    f.view->GetBonusByAd();
    f.ads.Answer(0, true);
    // 100 + 50 + 50 × 3. Had the late coin counted, the offer alone would have been 51 × 3, or
    // 153.
    EXPECT_EQ(f.Purse(), 300);
}

TEST(LostLevelOffer, NoOfferWithoutGoldEarned)
{
    OfferFixture f;
    f.level->StartLevel();
    f.level->LoseLevel();
    // With nothing earned, three times the gold is still 0, so the offer is not shown, and a press
    // that comes anyway must not start an advertisement.
    EXPECT_FALSE(f.view->ShowBonus());
    f.view->GetBonusByAd();
    EXPECT_TRUE(f.ads.placements.empty());
}

} // namespace
} // namespace Veltmoor
