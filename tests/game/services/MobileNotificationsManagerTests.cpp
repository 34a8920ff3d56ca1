/*
 * Walks a notifications manager through starting, going to the background, returning and quitting,
 * and reads back what a recording device service has pending. Leaving schedules messages at times
 * counted from the service's fixed clock, and returning clears them. An absence message is
 * scheduled on each departure; a timer for offline revenue or for the reward case can add a second
 * one. The manager is wired by hand in a fixed order: Construct, then an optional timer, then
 * Start, and only after that the pause calls.
 */
#include "game/services/MobileNotificationsManager.h"

#include "game/balance/LocalizationProvider.h"
#include "game/foundation/SeededRandom.h"
#include "game/foundation/SingletonHome.h"
#include "game/services/IOfflineTimer.h"
#include "game/services/IRewardCaseTimer.h"
#include "game/services/Localization.h"
#include "game/services/LocalizationSettings.h"
#include "platform/device/RecordingNotifications.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <gtest/gtest.h>

namespace Veltmoor
{
namespace
{

constexpr std::int64_t Now = 1'700'000'000; // the fake clock's "now", Unix seconds

TEST(MobileNotificationsManager, LeavingSchedulesTheReturnMessageADayAheadAndComingBackCancelsIt)
{
    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    LocalizationProvider rows;
    rows.Import({{"come_back", "Come back", "Возвращайтесь"}});
    LocalizationSettings localizationSettings{SaveLoadSettings("Localization")};
    Localization localization(localizationSettings, rows, temp.Folder(), Platform::Language::English);
    MobileNotificationsManagerSettings settings;
    // A raw string, so the manager receives the backslashes as written and has to turn the two
    // escapes into a single character of four UTF-8 bytes. The title joins the localized text and
    // that character with a space.
    settings.SetAbsenceNotifications({{"come_back", R"(\ud83e\udddf)"}});
    Platform::RecordingNotifications notifications(Now);
    // Puts another channel in the list beforehand, so the checks on back() look at the one
    // registered last, by Start.
    notifications.RegisterChannel({"stale", "Old", "", 3});
    // With one absence message in the settings, the expected title does not depend on what is
    // drawn.
    SeededRandom random{1};

    auto& manager = scene.CreateObject("Notifications").AddComponent<MobileNotificationsManager>();
    manager.Construct(settings, localization, notifications, random);
    manager.Start();
    EXPECT_EQ(notifications.CancelAllCount(), 1) << "what an earlier run left is cancelled";
    ASSERT_FALSE(notifications.Channels().empty());
    EXPECT_EQ(notifications.Channels().back().id, "default_channel");
    EXPECT_EQ(notifications.Channels().back().importance, 4);

    manager.OnApplicationPause(true);
    // Held as a separate vector, so the entries can be examined one by one.
    const std::vector<Platform::Notification> pending = notifications.Pending();
    // Stops the test here on a wrong count, since pending[0] would otherwise be read out of range.
    ASSERT_EQ(pending.size(), 1u) << "level 1: no offline revenue, no reward case, only the absence message";
    EXPECT_EQ(pending[0].title, "Come back \xF0\x9F\xA7\x9F");
    // A day is 86,400 seconds, so the message is due at 1,700,086,400.
    EXPECT_EQ(pending[0].fireTimeUnixSeconds, Now + 24 * 60 * 60);
    EXPECT_EQ(pending[0].channelId, "default_channel");

    manager.OnApplicationPause(false);
    EXPECT_TRUE(notifications.Pending().empty()) << "the player is back: nothing waits to fire";

    manager.OnApplicationPause(true);
    // The pause before has already scheduled the message. Quitting must leave the count at one,
    // because a phone may report both events for a single departure.
    manager.OnApplicationQuit();
    EXPECT_EQ(notifications.Pending().size(), 1u) << "quitting from the background schedules nothing twice";
}

// Answers for the offline timer from a plain field, so a test can unlock the function between two
// departures without handing the timer over again.
struct StubOfflineTimer final : IOfflineTimer
{
    bool unlocked = false;
    bool OfflineFunctionUnlocked() const override { return unlocked; }
    int MaxOfflineMin() const override { return 30; }
};

TEST(MobileNotificationsManager, OnceThePayForTimeAwayIsOpenLeavingAlsoSaysWhenItStopsGrowing)
{
    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    LocalizationProvider rows;
    rows.Import(
        {{"come_back", "Come back", "Возвращайтесь"}, {"gold_full", "Gold is full", "Золото готово"}});
    LocalizationSettings localizationSettings{SaveLoadSettings("Localization")};
    Localization localization(localizationSettings, rows, temp.Folder(), Platform::Language::English);
    MobileNotificationsManagerSettings settings;
    settings.SetAbsenceNotifications({{"come_back", ""}});
    settings.SetOfflineRevenueNotification({"gold_full", R"(\ud83e\ude99)"});
    Platform::RecordingNotifications notifications(Now);
    SeededRandom random{1};
    StubOfflineTimer offline;

    auto& manager = scene.CreateObject("Notifications").AddComponent<MobileNotificationsManager>();
    manager.Construct(settings, localization, notifications, random);
    // Passed as a pointer and before Start. The manager asks it again on each departure, so the
    // later change of `unlocked` takes effect.
    manager.SetOfflineTimer(&offline);
    manager.Start();
    manager.OnApplicationPause(true);
    EXPECT_EQ(notifications.Pending().size(), 1u) << "locked on level 1";

    offline.unlocked = true;
    // Returning first clears the message from the earlier departure, so the two counted below
    // belong to the next one alone.
    manager.OnApplicationPause(false);
    manager.OnApplicationPause(true);
    const std::vector<Platform::Notification> pending = notifications.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[1].title, "Gold is full \xF0\x9F\xAA\x99");
    // The limit of 30 is in minutes and the fire time in seconds: 30 * 60 = 1,800, due at
    // 1,700,001,800. The absence message keeps index 0 and this one follows it.
    EXPECT_EQ(pending[1].fireTimeUnixSeconds, Now + 30 * 60);
}

// Stands in for the reward case with fields the test sets per case; `left` is the remaining time
// in seconds and may have a fraction.
struct StubRewardCase final : IRewardCaseTimer
{
    bool available = false, opened = false;
    float left = 0;
    bool IsCaseAvailable() const override { return available; }
    bool IsOpened() const override { return opened; }
    float ChestTimer() const override { return left; }
};

TEST(MobileNotificationsManager, LeavingWhileTheRewardCaseCountsDownSaysWhenItOpens)
{
    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    LocalizationProvider rows;
    rows.Import({{"come_back", "Come back", "Возвращайтесь"}, {"case_ready", "Case ready", "Сундук готов"}});
    LocalizationSettings localizationSettings{SaveLoadSettings("Localization")};
    Localization localization(localizationSettings, rows, temp.Folder(), Platform::Language::English);
    MobileNotificationsManagerSettings settings;
    settings.SetAbsenceNotifications({{"come_back", ""}});
    settings.SetOfflineRewardCaseNotification({"case_ready", ""});
    Platform::RecordingNotifications notifications(Now);
    SeededRandom random{1};
    StubRewardCase rewardCase;

    auto& manager = scene.CreateObject("Notifications").AddComponent<MobileNotificationsManager>();
    manager.Construct(settings, localization, notifications, random);
    manager.SetRewardCase(&rewardCase);
    manager.Start();
    const struct
    {
        bool available, opened;
        float left;
        // Total number pending, with the absence message counted in: 1 means the case added
        // nothing.
        std::size_t expected;
    } cases[] = {
        {false, false, 90.0f, 1}, // not offered yet: only the absence message
        {true, true, 0.0f, 1},    // open already: nothing to announce
        {true, false, 95.7f, 2},  // counting down: announced when it opens, in whole seconds
    };
    // One manager serves all the cases, so each pass sets all three fields again before leaving.
    for (const auto& c : cases)
    {
        rewardCase.available = c.available;
        rewardCase.opened = c.opened;
        rewardCase.left = c.left;
        manager.OnApplicationPause(true);
        const std::vector<Platform::Notification> pending = notifications.Pending();
        // An assertion that ends the test, because pending[1] is read below when two are expected.
        ASSERT_EQ(pending.size(), c.expected) << c.available << c.opened;
        if (c.expected == 2)
        {
            EXPECT_EQ(pending[1].title, "Case ready ");
            // The 95.7 seconds left are cut to 95, not rounded to 96, giving 1,700,000,095.
            EXPECT_EQ(pending[1].fireTimeUnixSeconds, Now + 95);
        }
        // Clears what this case scheduled, so the next count starts from nothing.
        manager.OnApplicationPause(false);
    }
}

} // namespace
} // namespace Veltmoor
