// The bot plays the real game through its input: it loses nothing a person would not, buys between
// levels through the upgrade panel, and wins level 1 once the turret shoots.
#include "app/Bot.h"
#include "content/screens/ShownScreen.h"
#include "content/screens/StartArea.h"
#include "content/screens/Upgrades.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/GoldHolder.h"
#include "game/economy/Upgrades.h"
#include "game/economy/UpgradesView.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/GoldBonusEvent.h"
#include "game/level/flow/SecondChance.h"
#include "game/store/Roulette.h"
#include "tests/e2e/GameLaunch.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace Veltmoor
{
using Platform::Testing::TempDir;
using Testing::Launch;

namespace
{
nlohmann::json ReadDump(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// Runs the bot until `done` holds or `frames` have run; the frames it took.
template <typename Done> int PlayUntil(Launch& run, App::Bot& bot, int frames, Done done)
{
    for (int n = 0; n < frames; ++n)
    {
        if (done()) return n;
        bot.Act(run.Engine(), run.Game());
        run.Engine().RunFrame();
    }
    return frames;
}
} // namespace

// One tap starts level 1 and nobody steers or shoots: the zombies reach the turret and the attempt is
// saved as lost.
TEST(BotRun, WithoutInputLevelOneWaitsOnTheSecondChance)
{
    TempDir dir;
    Testing::SkipTutorial(dir.Path() / "data"); // a new player's first level offers no second chance
    std::ofstream(dir.Path() / "tap.jsonl")
        << "{\"frame\":5,\"down\":[0.5,0.4]}\n{\"frame\":6,\"up\":true}\n";
    const auto run = Platform::Testing::RunCommand(
        // Nobody's finger is down: the zombies come in slow motion, hence the long run.
        std::string(VELTMOOR_EXE) + " --headless --frames 4000 --seed 5 --data-dir " +
        (dir.Path() / "data").string() + " --script " + (dir.Path() / "tap.jsonl").string() +
        " --dump-state " + (dir.Path() / "state.json").string());
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json state = ReadDump(dir.Path() / "state.json");
    EXPECT_EQ(state["level"]["number"], 1);
    EXPECT_EQ(state["level"]["state"], "Game") << "the game stands frozen on the offer";
    EXPECT_EQ(state["player"]["alive"], false);
    EXPECT_EQ(state["enemies"]["killed"], 0);

    Launch again(dir.Path() / "data");
    EXPECT_EQ(again.CurrentLevel().Data().Level(), 1);
    EXPECT_EQ(again.CurrentLevel().Data().AttemptsOnLevel(), 0) << "nothing is lost until the player refuses";
}

// Between levels the bot buys the cheapest track the purse covers, even when another tab is selected,
// once, by pressing the panel, and then taps the level into play.
TEST(BotRun, BuysTheCheapestAffordableUpgradeThroughThePanelThenStarts)
{
    TempDir saves;
    Testing::SkipTutorial(saves.Path()); // a returning player: the start area shows everything
    Launch run(saves.Path());
    Platform::Container& services = *run.Game().Context().Container();
    CurrenciesVault& vault = services.Resolve<CurrenciesVault>();
    Upgrades& upgrades = services.Resolve<Upgrades>();
    UpgradesView* panel = run.Scene().FindObjectOfType<UpgradesView>();
    ASSERT_NE(panel, nullptr);
    // Firepower, selected, at level 2 costs 136; gold drop 128 and the fire rate 164 at level 1.
    vault.AddCurrency(CurrencyType::Gold, 100);
    panel->Upgrade();
    ASSERT_EQ(upgrades.GetUpgradeLvl(UpgradeType::Firepower), 2);
    vault.AddCurrency(CurrencyType::Gold, 140);

    App::Bot bot;
    const int frames =
        PlayUntil(run, bot, 600, [&] { return run.CurrentLevel().LevelState() == LevelState::Game; });
    EXPECT_LT(frames, 600) << "the bot never started the level";
    EXPECT_EQ(upgrades.GetUpgradeLvl(UpgradeType::GoldDrop), 2);
    EXPECT_EQ(upgrades.GetUpgradeLvl(UpgradeType::Firepower), 2);
    EXPECT_EQ(upgrades.GetUpgradeLvl(UpgradeType::BulletsPerSecond), 1);
    EXPECT_EQ(vault.GetCurrency(CurrencyType::Gold), 12);
}

// Level 1 is won within a minute of play; the bot then goes on through the roulette to the next level's
// main screen, pays for the cheapest upgrade there and starts level 2. Another start reads all of it back
// from the saves.
TEST(BotRun, WinsLevelOneAndTheSavesHoldLevelTwoAndThePaidGold)
{
    constexpr int MaxFrames = 3600;
    TempDir saves;
    int goldAtWin = -1;
    int roulettePaid = 0;
    {
        Launch run(saves.Path());
        App::Bot bot;
        bool paid = false;
        const int frames =
            PlayUntil(run, bot, MaxFrames,
                      [&]
                      {
                          Platform::Container& services = *run.Game().Context().Container();
                          const Level& level = services.Resolve<Level>();
                          CurrenciesVault& vault = services.Resolve<CurrenciesVault>();
                          // Gold paid during level 1, as drops will pay it: enough for
                          // firepower (100), the cheapest track, not for gold drop (128).
                          if (level.LevelState() == LevelState::Game && !paid)
                          {
                              vault.AddCurrency(CurrencyType::Gold, 110);
                              paid = true;
                          }
                          if (level.LevelState() == LevelState::Win && goldAtWin < 0)
                              goldAtWin = vault.GetCurrency(CurrencyType::Gold);
                          if (level.LevelState() == LevelState::Win)
                              roulettePaid = services.Resolve<Roulette>().Payout();
                          return level.CurrentLevel() == 2 && level.LevelState() == LevelState::Game;
                      });
        ASSERT_LT(frames, MaxFrames) << "level 1 was not won and level 2 not started";
    }
    ASSERT_GE(goldAtWin, 110);
    Launch again(saves.Path());
    Platform::Container& services = *again.Game().Context().Container();
    EXPECT_EQ(again.CurrentLevel().Data().Level(), 2);
    EXPECT_EQ(again.CurrentLevel().Data().AttemptsOnLevel(), 0);
    EXPECT_EQ(services.Resolve<Upgrades>().GetUpgradeLvl(UpgradeType::Firepower), 2);
    EXPECT_GT(roulettePaid, 0) << "an ordinary win runs the roulette";
    EXPECT_EQ(services.Resolve<CurrenciesVault>().GetCurrency(CurrencyType::Gold),
              goldAtWin + roulettePaid - 100);
}

// The bot collects coins while it plays level 1, and the won level puts into the purse exactly the gold
// earned plus the coins still lying on the field, once.
TEST(BotRun, CollectsGoldAndTheWonLevelPaysItIntoThePurse)
{
    TempDir saves;
    Launch run(saves.Path());
    App::Bot bot;
    Platform::Container& services = *run.Game().Context().Container();
    Level& level = services.Resolve<Level>();
    GoldHolder& gold = services.Resolve<GoldHolder>();
    CurrenciesVault& vault = services.Resolve<CurrenciesVault>();
    // Subscribed after the gold account, so it sees the purse before and after the account's payout.
    struct Payout
    {
        GoldHolder& gold;
        CurrenciesVault& vault;
        int before = -1, after = -1;
        std::int64_t owed = -1;
        void Ended() { before = vault.GetCurrency(CurrencyType::Gold); }
        void Rewarding()
        {
            after = vault.GetCurrency(CurrencyType::Gold);
            owed = gold.Data().GetAllGold();
        }
    } payout{gold, vault};
    Platform::Connection ended = level.OnLevelEnded().Connect<&Payout::Ended>(&payout);
    Platform::Connection rewarding = level.OnRewarding().Connect<&Payout::Rewarding>(&payout);
    std::int64_t collected = 0;
    const int frames = PlayUntil(run, bot, 3600,
                                 [&]
                                 {
                                     if (level.LevelState() == LevelState::Game)
                                         collected = std::max(collected, gold.GoldOnLevel());
                                     return level.LevelState() == LevelState::Win;
                                 });
    ASSERT_LT(frames, 3600) << "level 1 was not won";
    EXPECT_GT(collected, 0) << "the bot collected no coin";
    ASSERT_GE(payout.owed, collected);
    EXPECT_EQ(payout.after - payout.before, payout.owed);
    run.Frames(30);
    EXPECT_EQ(vault.GetCurrency(CurrencyType::Gold), payout.after) << "the pulled coins pay nothing more";
}

// Level 5 from its save: the bot fights the first boss, stepping around its shells, and wins it within a
// few attempts; the reward's crystals are paid and level 6 is saved.
TEST(BotRun, WinsTheFirstBossLevel)
{
    constexpr int MaxFrames = 9000;
    TempDir saves;
    Testing::SkipTutorial(saves.Path()); // a player at level 5 is long past it
    Launch run(saves.Path());
    Level& level = run.CurrentLevel();
    for (int won = 0; won < 4; ++won)
    {
        level.StartLevel();
        level.CompleteLevel();
        level.ResetToDefault();
    }
    ASSERT_EQ(level.Data().Level(), 5);
    App::Bot bot;
    const int frames = PlayUntil(run, bot, MaxFrames, [&] { return run.CurrentLevel().Data().Level() == 6; });
    ASSERT_LT(frames, MaxFrames) << "the boss of level 5 was not beaten";
    Platform::Container& services = *run.Game().Context().Container();
    EXPECT_EQ(services.Resolve<CurrenciesVault>().GetCurrency(CurrencyType::Crystals),
              run.CurrentLevel().RemoteLevelSettings()->Crystals());
}

// A level lost with gold on it opens the gold offer over the end menu; the bot declines it, and the menu
// comes back so the bot can try the level again.
TEST(BotRun, DeclinesTheGoldOfferOfALostLevelAndTriesAgain)
{
    TempDir saves;
    Testing::SkipTutorial(saves.Path()); // a new player's first level offers no second chance
    Launch run(saves.Path());
    ASSERT_TRUE(run.Press(Screens::StartArea::TouchPath));
    EventsBus::Instance()->Notify(GoldBonusEvent());
    ASSERT_GT(run.Game().Context().Container()->Resolve<GoldHolder>().GoldOnLevel(), 0);
    // The turret is hit: the second chance opens over the level's gold.
    run.Game().Context().Container()->Resolve<SecondChance>().TryGiveChance();
    run.Frames(1);
    ASSERT_EQ(Screens::ShownScreen::Of(run.Scene(), *run.Game().Context().Container()),
              Screens::Screen::SecondChance);
    App::Bot bot;
    const int frames =
        PlayUntil(run, bot, 1800,
                  [&]
                  {
                      const Level& now = run.CurrentLevel();
                      return now.Data().AttemptsOnLevel() == 1 && now.LevelState() == LevelState::Game;
                  });
    EXPECT_LT(frames, 1800) << "the bot did not get from the lost level back into play";
}

// The bot draws nothing at random: the same seed plays the same game.
TEST(BotRun, TheSameSeedPlaysTheSameGame)
{
    TempDir dir;
    auto play = [&](const std::string& name)
    {
        const auto run = Platform::Testing::RunCommand(
            std::string(VELTMOOR_EXE) + " --headless --bot --frames 1200 --seed 7 --data-dir " +
            (dir.Path() / name).string() + " --dump-state " + (dir.Path() / (name + ".json")).string());
        EXPECT_EQ(run.status, 0) << run.output;
        nlohmann::json state = ReadDump(dir.Path() / (name + ".json"));
        state.erase("frameProfile"); // timings, not the game
        return state;
    };
    const nlohmann::json first = play("first");
    EXPECT_GT(first["enemies"]["spawned"].get<int>(), 0) << first.dump();
    EXPECT_EQ(play("second"), first);
}

} // namespace Veltmoor
