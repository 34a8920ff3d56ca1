// The shop in the running game, pressed through as a player would: the window opens from the main
// screen (whose button shines while a crystal pack is affordable), a life is bought with crystals (once: the
// second press finds too few), crystals come for a watched advertisement, the "+" by the lives opens the
// window at the lives, the privacy link goes to the URL opener, and the purchase record counts each pack
// across a restart.
#include "content/screens/SecondChance.h"
#include "content/screens/Shop.h"
#include "content/screens/StartArea.h"
#include "game/economy/CurrenciesVault.h"
#include "game/level/flow/SecondChance.h"
#include "game/store/PackPurchases.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/DesktopRewardedAds.h"
#include "platform/ui/UiText.h"
#include "tests/e2e/GameLaunch.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace Veltmoor
{
using Testing::Launch;

namespace
{
Platform::DesktopAdSettings QuickAds()
{
    Platform::DesktopAdSettings s;
    s.initializeDelay = std::chrono::milliseconds(1);
    s.loadDelay = std::chrono::milliseconds(1);
    s.playDuration = std::chrono::milliseconds(100);
    s.autoClose = true;
    return s;
}

void UntilIdle(Launch& run, Platform::DesktopRewardedAds& ads)
{
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(ads.WaitUntilIdle(std::chrono::seconds(5)));
        run.Frames(2);
    }
}

bool Shown(Launch& run, const std::string& path)
{
    const Platform::GameObject* object = run.Scene().FindByPath(path);
    return object && object->ActiveInHierarchy();
}
} // namespace

TEST(ShopRun, PacksAreBoughtThroughTheWindowAndCountedAcrossARestart)
{
    using Screens::Shop;
    const std::string packs = Shop::PacksPath;
    Platform::Testing::TempDir saves;
    Platform::DesktopRewardedAds sdk(QuickAds());
    {
        Launch run(saves.Path(), &sdk);
        UntilIdle(run, sdk);
        CurrenciesVault& vault = run.Game().Context().Container()->Resolve<CurrenciesVault>();
        const std::string shine = std::string(Shop::OpenPath) + "/Shine/Streak";
        EXPECT_FALSE(Shown(run, shine));
        vault.AddCurrency(CurrencyType::Crystals, 10);
        run.Frames(1);
        EXPECT_TRUE(Shown(run, shine)) << "the shop's button shines while a crystal pack is affordable";
        ASSERT_FALSE(Shown(run, Shop::CurrencyTabPath));
        ASSERT_TRUE(run.Press(Shop::OpenPath));
        run.Frames(10);
        ASSERT_TRUE(Shown(run, packs + "Lives/LifeSmall"));

        ASSERT_TRUE(run.Press(packs + "Lives/LifeSmall"));
        EXPECT_EQ(vault.GetCurrency(CurrencyType::Life), 1);
        EXPECT_EQ(vault.GetCurrency(CurrencyType::Crystals), 0);
        EXPECT_FALSE(Shown(run, shine));
        ASSERT_TRUE(run.Press(packs + "Lives/LifeSmall"));
        EXPECT_EQ(vault.GetCurrency(CurrencyType::Life), 1) << "the purse no longer covers the price";

        ASSERT_TRUE(run.Press(packs + "Crystals/CrystalsFree"));
        UntilIdle(run, sdk);
        EXPECT_EQ(vault.GetCurrency(CurrencyType::Crystals), 5);

        ASSERT_TRUE(run.Press(Shop::ClosePath));
        run.Frames(5);
        EXPECT_FALSE(Shown(run, Shop::CurrencyTabPath));
        ASSERT_TRUE(run.Press(Shop::LivesPlusPath));
        run.Frames(40); // the list scrolls down to the lives, bringing the privacy link into view
        ASSERT_TRUE(Shown(run, packs + "Lives"));

        Platform::Testing::LogCapture log;
        ASSERT_TRUE(run.Press(Shop::PrivacyPath));
        EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(),
                                [](const std::string& line)
                                { return line.find("not opening https://") != std::string::npos; }))
            << "a headless run has no browser: the opener only says what it would open";
    }
    Launch again(saves.Path());
    const PackPurchasesData& bought = again.Game().Context().Container()->Resolve<PackPurchases>().Data();
    EXPECT_EQ(bought.Count("LifeSmall"), 1);
    EXPECT_EQ(bought.Count("CrystalsFree"), 1);
    EXPECT_EQ(bought.Count("LifeFree"), 0);
}

// The second chance sells its life through the same pack and customer: the button shows the pack's price,
// and the bought life is counted like one bought in the shop.
TEST(ShopRun, TheSecondChanceBuysItsLifeAsThePackAtThePacksPrice)
{
    Platform::Testing::TempDir saves;
    Testing::SkipTutorial(saves.Path()); // a new player's first level offers no second chance
    Launch run(saves.Path());
    Platform::Container& services = *run.Game().Context().Container();
    CurrenciesVault& vault = services.Resolve<CurrenciesVault>();
    vault.AddCurrency(CurrencyType::Crystals, 12);
    SecondChance& chance = services.Resolve<SecondChance>();
    ASSERT_TRUE(run.Press(Screens::StartArea::TouchPath));
    chance.TryGiveChance();
    for (int i = 0; i < 300 && chance.Data().SecondChanceType() != SecondChanceType::Active; ++i)
        run.Frames(1);
    const std::string buy = Screens::SecondChance::BuyLifePath;
    const Platform::GameObject* price = run.Scene().FindByPath(buy + "/Price");
    ASSERT_TRUE(price);
    EXPECT_EQ(price->GetComponent<Platform::UiText>()->Text(), "10");

    ASSERT_TRUE(run.Press(buy));
    for (int i = 0; i < 300 && chance.IsActive(); ++i)
        run.Frames(1);
    EXPECT_EQ(chance.Data().SecondChanceType(), SecondChanceType::SecondChanceUsed);
    EXPECT_EQ(vault.GetCurrency(CurrencyType::Crystals), 2);
    EXPECT_EQ(vault.GetCurrency(CurrencyType::Life), 0) << "the bought life is spent on the continue";
    EXPECT_EQ(services.Resolve<PackPurchases>().Data().Count("LifeSmall"), 1);
}

} // namespace Veltmoor
