// The skins record (defaults, ownership, choice, the bytes saved), dressing at start, buying with
// crystals, and backgrounds unlocked by achievement stages.
#include "game/achievements/Achievements.h"
#include "game/achievements/AchievementsSettings.h"
#include "game/cosmetics/BackgroundSkins.h"
#include "game/cosmetics/Backgrounds.h"
#include "game/cosmetics/ShellSkins.h"
#include "game/cosmetics/SkinPurchases.h"
#include "game/cosmetics/Skins.h"
#include "game/cosmetics/SkinsSettings.h"
#include "game/cosmetics/TurretSkins.h"
#include "game/foundation/Crypto.h"
#include "game/foundation/Saver.h"
#include "game/foundation/events/AchievementEvent.h"
#include "game/player/PlayerShellSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace Veltmoor::Skin
{
namespace
{

using Achievements::Achievement;
using Achievements::AchievementType;

// The fourth number becomes the row's icon and the fifth its skin, which is worked out from the
// price: s1 at 100 wears 110, t3 at 250 wears 260, and each free row wears 10. Rows are priced in
// crystals unless the caller names another currency.
PurchasedSkinSettings Shop(SkinType type, const char* id, float price,
                           PurchaseCurrency currency = PurchaseCurrency::Crystals)
{
    PurchasedSkinSettings s;
    s.Set(type, id, false, 1, 10 + static_cast<int>(price));
    s.SetPurchase({currency, "crystal", price});
    return s;
}

// The order of `defaults` matters: the player starts with all of them but wears the first, so
// {"t0", "t1"} starts a new record on t0.
PurchasedSkinsHolder Holder(SkinType type, std::vector<std::string> defaults,
                            std::vector<PurchasedSkinSettings> skins)
{
    PurchasedSkinsHolder h;
    h.Set(type, std::move(defaults), std::move(skins));
    return h;
}

// The scene, the purse, the analytics and the temporary folder come from PlayerFixture. The
// constructor builds the settings only; a test calls Load when its file is as it wants it, since
// Skins reads that file while being built.
class SkinsTest : public ::testing::Test, public Testing::PlayerFixture
{
protected:
    SkinsTest()
        : achievementsSettings(
              SaveLoadSettings("Achievements"),
              {Achievement("Launch", AchievementType::InstallGame, {{"l", 1}}),
               Achievement("Wins", AchievementType::CompleteLevel, {{"w1", 1}, {"w2", 2}, {"w3", 3}})})
    {
        BackgroundSkinSettings night, dawn;
        night.Set(SkinType::Background, "b0", false, 1, 2);
        night.SetUnlock(achievementsSettings.Find("Launch"), 0, 3);
        dawn.Set(SkinType::Background, "b1", false, 4, 5);
        // Stages count from 0, so index 2 is the entry {"w3", 3}, reached at the third win. The
        // last number is the near picture, as 3 is for b0, while the far one comes from Set.
        dawn.SetUnlock(achievementsSettings.Find("Wins"), 2, 6);
        BackgroundSkinsHolder backgroundHolder;
        backgroundHolder.Set(SkinType::Background, {"b0"}, {night, dawn});
        // This is the achievement that BackgroundSkins counts up when it starts; it need not be
        // the one that unlocks a given background.
        backgroundHolder.SetAchievement(achievementsSettings.Find("Launch"));
        // Ids need to be unique only within a type: "t0" names a turret and a second turret here,
        // each with its own ownership record.
        settings.emplace(SaveLoadSettings("Skins"), backgroundHolder,
                         Holder(SkinType::Turret, turretDefaults,
                                {Shop(SkinType::Turret, "t0", 0), Shop(SkinType::Turret, "t1", 0),
                                 Shop(SkinType::Turret, "t2", 0), Shop(SkinType::Turret, "t3", 250),
                                 Shop(SkinType::Turret, "t4", 40, PurchaseCurrency::Ads)}),
                         Holder(SkinType::Shell, {"s0"},
                                {Shop(SkinType::Shell, "s0", 0), Shop(SkinType::Shell, "s1", 100)}),
                         Holder(SkinType::SecondTurret, {"t0"}, {Shop(SkinType::SecondTurret, "t0", 0)}),
                         std::vector<PlayerSkinSettings>{{"t0", "TestTurret"},
                                                         {"t1", "TestTurret"},
                                                         {"t2", "TestTurret"},
                                                         {"t3", "OtherTurret"},
                                                         {"t4", "TestTurret"}});
        // Both templates are built by the same BuildTurret, so the object's name is what tells a
        // test which one is worn. t3 is the row that points to this template.
        scene.RegisterTemplate("OtherTurret", [this](Platform::GameObject& root) { BuildTurret(root); });
    }

    // Acts as a restart of the game: the old record is destroyed first, then a new one reads
    // whatever the folder holds. A reference returned by an earlier call is dead afterwards.
    Skins& Load()
    {
        skins.reset();
        skins = std::make_unique<Skins>(*settings, temp.Folder());
        return *skins;
    }
    // Looks at the file and not at the object in memory, so a change that was made but not saved
    // shows up as a difference.
    std::string SavedJson()
    {
        return Crypto::DecodeBase64(temp.Read(SaveLoadSettings("Skins").EncodedName()));
    }
    // Sets the balance to exactly n by adding the difference, which may be negative: going from
    // 249 to 250 adds 1.
    void GiveCrystals(int n)
    {
        vault->AddCurrency(CurrencyType::Crystals, n - vault->GetCurrency(CurrencyType::Crystals));
    }
    // The result is dereferenced unchecked, so the id must be one of the turret rows, and the
    // reference lasts only until `settings` is replaced.
    const PurchasedSkinSettings& Turret(const char* id)
    {
        return *settings->Purchased(SkinType::Turret)->GetSkin(id);
    }

    std::vector<std::string> turretDefaults{"t0", "t1"};
    Achievements::AchievementsSettings achievementsSettings;
    // Optional because the holders must be put together in the constructor body first, and because
    // a test can swap in the settings of an updated game. Members die in reverse order, so `skins`
    // goes before the settings it was built from.
    std::optional<SkinsSettings> settings;
    std::unique_ptr<Skins> skins;
};

TEST_F(SkinsTest, FirstStartOwnsAndWearsTheDefaultsAndSavesThemAtOnce)
{
    Load();
    // Comparing the whole text pins the save format: a renumbered SkinType, a renamed field or
    // another order of entries fails here. Starting skins are written as used, which is why none
    // of them counts as new below.
    EXPECT_EQ(
        SavedJson(),
        R"({"Skins":[)"
        R"({"SkinType":0,"SkinsInfo":[{"Id":"b0","IsUsed":true}],"CurrentId":"b0"},)"
        R"({"SkinType":1,"SkinsInfo":[{"Id":"t0","IsUsed":true},{"Id":"t1","IsUsed":true}],"CurrentId":"t0"},)"
        R"({"SkinType":2,"SkinsInfo":[{"Id":"s0","IsUsed":true}],"CurrentId":"s0"},)"
        R"({"SkinType":3,"SkinsInfo":[{"Id":"t0","IsUsed":true}],"CurrentId":"t0"}]})");
    EXPECT_FALSE(skins->HasNotUsedSkins(SkinType::Turret));
}

TEST_F(SkinsTest, ADefaultAddedLaterArrivesAsNewAndTheChoiceSurvivesARestart)
{
    Load().ChangeCurrentSkin(SkinType::Turret, "t1");
    turretDefaults.push_back("t2");
    // The turret rows are the same as before; only the list of defaults grows, by t2, which until
    // now was on sale but not owned.
    SkinsSettings updated(
        SaveLoadSettings("Skins"), settings->Backgrounds(),
        Holder(SkinType::Turret, turretDefaults, settings->Purchased(SkinType::Turret)->Skins()),
        *settings->Purchased(SkinType::Shell), *settings->Purchased(SkinType::SecondTurret),
        std::vector<PlayerSkinSettings>{{"t0", "TestTurret"}, {"t1", "TestTurret"}, {"t2", "TestTurret"}});
    settings.emplace(std::move(updated)); // built first: it copies from the old settings
    // The record must be rebuilt after the settings are replaced. It merges the saved t0 and t1
    // with the new default t2, giving three owned turrets, and leaves the saved choice t1 alone
    // instead of going back to t0.
    Skins& s = Load();
    EXPECT_TRUE(s.HasNotUsedSkins(SkinType::Turret));
    EXPECT_EQ(s.GetSkinsCount(SkinType::Turret), 3);
    EXPECT_EQ(s.GetCurrentSkin(SkinType::Turret)->Id(), "t1");
}

TEST_F(SkinsTest, OwningAndChoosing)
{
    Skins& s = Load();
    EXPECT_TRUE(s.AddSkin({SkinType::Shell, "s1"}));
    EXPECT_FALSE(s.AddSkin({SkinType::Shell, "s1"})) << "owned already";
    // A skin gained by AddSkin stays unused until it is first worn; the choice further down is
    // what flips the flag.
    EXPECT_FALSE(s.GetSkinInfo(SkinType::Shell, "s1")->IsUsed());
    // t3 has a row in the settings, so it is ownership and not a missing id that makes this choice
    // a silent no-op.
    s.ChangeCurrentSkin(SkinType::Turret, "t3"); // not owned
    EXPECT_EQ(s.GetCurrentSkin(SkinType::Turret)->Id(), "t0");
    s.ChangeCurrentSkin(SkinType::Shell, "s1");
    EXPECT_TRUE(s.GetSkinInfo(SkinType::Shell, "s1")->IsUsed());
    // Load destroys the object behind `s`, so this has to be the last use of the record in this
    // test.
    EXPECT_EQ(Load().GetCurrentSkin(SkinType::Shell)->Id(), "s1");
}

TEST_F(SkinsTest, ASavedCurrentSkinThatNoLongerExistsFallsBackToTheFirstDefault)
{
    // The file must be written before Load. It owns t1 but wears an id with no row, and it leaves
    // out t0, so ending on t0 shows that the fallback takes the first default and not the first
    // skin saved.
    Saver::WriteEncoded(
        temp.Folder(), SaveLoadSettings("Skins"),
        R"({"Skins":[{"SkinType":1,"SkinsInfo":[{"Id":"t1","IsUsed":true},{"Id":"gone","IsUsed":true}],"CurrentId":"gone"}]})");
    Skins& s = Load();
    EXPECT_EQ(s.GetCurrentPlayerSkinSettings()->Id(), "t0");
    EXPECT_NE(SavedJson().find(R"("CurrentId":"t0")"), std::string::npos) << "the fallback is saved";
}

TEST_F(SkinsTest, TheAppliersDressTheTurretTheShellsAndTheBackgroundAtStart)
{
    Skins& s = Load();
    // Both choices are made before the appliers exist, so what they put on comes from reading the
    // record in Initialize and not from hearing about a change.
    s.AddSkin({SkinType::Turret, "t3"});
    s.ChangeCurrentSkin(SkinType::Turret, "t3");
    s.AddSkin({SkinType::Shell, "s1"});
    s.ChangeCurrentSkin(SkinType::Shell, "s1");
    MakePlayer();
    TurretHolder& holder = *scene.FindObjectOfType<TurretHolder>(true);
    TurretSkins(s, holder).Initialize();
    PlayerShellSettings shells;
    ShellSkins(shells, s).Initialize();
    EXPECT_EQ(shells.Skin(), settings->GetSkin(SkinType::Shell, "s1")->Skin());

    Platform::GameObject& backdrop = scene.CreateObject("Backdrop");
    auto& far = scene.CreateObject("Far", &backdrop).AddComponent<Platform::SpriteRenderer>();
    auto& near = scene.CreateObject("Near", &backdrop).AddComponent<Platform::SpriteRenderer>();
    near.size = {3.0f, 0.5f}; // a picture of another shape still covers the screen
    auto& backgrounds = backdrop.AddComponent<Backgrounds>();
    backgrounds.SetParts(far, near);
    backgrounds.Construct(cameraData);
    Achievements::Achievements achievements(achievementsSettings, temp.Folder());
    BackgroundSkins(achievements, *settings, s, backgrounds).Initialize();
    scene.FlushEndOfFrame();
    EXPECT_EQ(holder.CurrentTurret()->GetGameObject().Name(), "OtherTurret");
    // 2 and 3 are the far and near pictures that the fixture gave b0, the background worn by
    // default.
    EXPECT_EQ(far.material.mainTexture, 2);
    EXPECT_EQ(near.material.mainTexture, 3);
    for (const Platform::SpriteRenderer* layer : {&far, &near})
    {
        // Width and height are checked apart because each axis gets its own scale: for the near
        // layer, 0.5 high, covering 19.2 takes a scale of 38.4, while its width of 3 needs a
        // different one.
        EXPECT_FLOAT_EQ(layer->size.x * layer->GetTransform().LocalScale().x, 2 * H);
        EXPECT_FLOAT_EQ(layer->size.y * layer->GetTransform().LocalScale().y, 2 * 9.6f);
    }
    EXPECT_EQ(achievements.Data().Find(AchievementType::InstallGame)->Count(), 1) << "the start is counted";
}

TEST_F(SkinsTest, BuyingWithCrystals)
{
    Skins& s = Load();
    SkinPurchases purchases(s, *vault, analytics);
    // Together with the two defaults this makes three turrets owned, so t3 will be the fourth.
    s.AddSkin({SkinType::Turret, "t2"});
    // One crystal short of the price of 250. The refusal must leave both sides untouched: no skin
    // granted and no crystal taken.
    GiveCrystals(249);
    EXPECT_FALSE(purchases.IsAffordable(Turret("t3")));
    EXPECT_FALSE(purchases.Buy(Turret("t3")));
    EXPECT_FALSE(s.IsSkinExist(SkinType::Turret, "t3"));
    EXPECT_EQ(vault->GetCurrency(CurrencyType::Crystals), 249);

    // The exact price is enough, which leaves 0. A purchase also puts the skin on, so it never
    // shows as new.
    GiveCrystals(250);
    EXPECT_TRUE(purchases.Buy(Turret("t3")));
    EXPECT_EQ(vault->GetCurrency(CurrencyType::Crystals), 0);
    EXPECT_EQ(s.GetCurrentSkin(SkinType::Turret)->Id(), "t3");
    EXPECT_TRUE(s.GetSkinInfo(SkinType::Turret, "t3")->IsUsed());
    EXPECT_EQ(analytics.Names().back(), "turret_skin:4");

    // 500 would cover the price twice over, so ownership is the only reason left to refuse, and it
    // must be checked before anything is charged.
    GiveCrystals(500);
    EXPECT_FALSE(purchases.Buy(Turret("t3"))) << "owned already";
    EXPECT_EQ(vault->GetCurrency(CurrencyType::Crystals), 500);
}

TEST_F(SkinsTest, APriceInNoCurrencyGrantsAndChargesNothing)
{
    Skins& s = Load();
    SkinPurchases purchases(s, *vault, analytics);
    // Far above t4's price of 40, so the refusal comes from its currency, Ads, and not from the
    // amount.
    GiveCrystals(1000);
    Platform::Testing::LogCapture log;
    EXPECT_FALSE(purchases.IsAffordable(Turret("t4")));
    EXPECT_FALSE(purchases.Buy(Turret("t4")));
    EXPECT_FALSE(s.IsSkinExist(SkinType::Turret, "t4"));
    EXPECT_EQ(vault->GetCurrency(CurrencyType::Crystals), 1000);
    // An assertion that stops the test, because back() on an empty list is undefined.
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().back().find("t4"), std::string::npos);
}

TEST_F(SkinsTest, ABackgroundIsUnlockedByItsStageOnlyAndArrivesAsNew)
{
    Skins& s = Load();
    Achievements::Achievements achievements(achievementsSettings, temp.Folder());
    Platform::GameObject& backdrop = scene.CreateObject("Backdrop");
    auto& backgrounds = backdrop.AddComponent<Backgrounds>();
    // Neither Initialize nor SetParts is called: constructing the object is enough for it to take
    // up wins, and an unlock must not try to draw the background. It has to stay alive through the
    // loop.
    BackgroundSkins unlocking(achievements, *settings, s, backgrounds);
    const Achievement* wins = achievementsSettings.Find("Wins");
    for (int win = 1; win <= 3; ++win)
    {
        // Each notice adds one win. Wins 1 and 2 reach stages 0 and 1, which carry no background;
        // win 3 reaches stage 2, the one tied to b1.
        EventsBus::Instance()->Notify(AchievementEvent(wins, 1));
        EXPECT_EQ(s.IsSkinExist(SkinType::Background, "b1"), win == 3) << "after win " << win;
    }
    EXPECT_FALSE(s.GetSkinInfo(SkinType::Background, "b1")->IsUsed());
    EXPECT_EQ(s.GetCurrentSkin(SkinType::Background)->Id(), "b0") << "unlocked, not worn";
    const auto unlock = unlocking.GetUnlockByAchievement({AchievementType::CompleteLevel, 2});
    ASSERT_TRUE(unlock);
    // 4 is the icon given to b1 in the fixture. Stage 1 of the same achievement unlocks nothing,
    // so its lookup comes back empty.
    EXPECT_EQ(unlock->icon, 4);
    EXPECT_FALSE(unlocking.GetUnlockByAchievement({AchievementType::CompleteLevel, 1}));
}

} // namespace
} // namespace Veltmoor::Skin
