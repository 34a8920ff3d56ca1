/*
 * Runs the desktop notification service and its recording double against a clock and a presenter
 * that the tests control. Service() builds a service over one temporary folder, so a second call
 * mimics a restart that finds the data of the first. Schedule turns a delay or a moment into a
 * fire time, Pending lists what still waits, and Poll hands due entries to the presenter, which
 * copies them into Shown. A channel has to be registered before anything can be scheduled on it.
 */
#include "platform/device/DesktopNotifications.h"
#include "platform/device/RecordingNotifications.h"

#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Veltmoor::Platform
{
namespace
{
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using Testing::TempDir;

// The two vectors grow in step: entry i of channels is the channel that came with entry i of
// notifications.
struct Shown
{
    std::vector<Notification> notifications;
    std::vector<NotificationChannel> channels;
};

// Stands in for notify-send, so no process is started.
class CollectingPresenter final : public NotificationPresenter
{
public:
    explicit CollectingPresenter(Shown& shown) : shown_(shown) {}
    void Show(const Notification& n, const NotificationChannel& c) override
    {
        shown_.notifications.push_back(n);
        shown_.channels.push_back(c);
    }

private:
    // Held by reference because the service owns the presenter while the fixture owns the record.
    // The record stays readable after a service is destroyed, and every service of a test appends
    // to the same one.
    Shown& shown_;
};

const NotificationChannel Default{"default_channel", "Default Channel", "For Generic notifications", 4};

class DesktopNotificationsTest : public testing::Test
{
protected:
    std::unique_ptr<DesktopNotifications> Service()
    {
        // The clock lambda captures the fixture, so a change to `now` also reaches services that
        // already exist. No service may outlive the fixture, whose `now` and `shown` it uses.
        return std::make_unique<DesktopNotifications>(folder, std::make_unique<CollectingPresenter>(shown),
                                                      [this] { return now; });
    }

    // Has to stand before folder: members are initialized in the order of declaration, and folder
    // is opened from temp.Path().
    TempDir temp;
    DataFolder folder = *DataFolder::Open(temp.Path());
    Shown shown;
    std::int64_t now = 1'700'000'000;
};

TEST_F(DesktopNotificationsTest, PendingNotificationsSurviveARestart)
{
    std::optional<int> first, second;
    {
        // The inner scope destroys this service before the next one is built, so the second can
        // know these entries only from the folder.
        auto service = Service();
        ASSERT_TRUE(service->RegisterChannel(Default));
        // After counts from the clock: 1'700'000'000 + 86'400 = 1'700'086'400. At takes the moment
        // as it is: now + 60 = 1'700'000'060.
        first = service->Schedule("Come back!", "", NotificationTime::After(86'400), "default_channel");
        second = service->Schedule("Case open", "body", NotificationTime::At(now + 60), "default_channel");
        // Both ids are dereferenced below, so the test has to stop here if one is missing.
        ASSERT_TRUE(first && second);
        EXPECT_NE(*first, *second);
    }
    now += 5; // the next run starts later; stored moments must not move with it
    auto restarted = Service();
    // Stored delays would give 1'700'086'405 for the first entry after the 5 second shift. The
    // entry that fires in 60 seconds is listed second, so Pending keeps the order of scheduling
    // and not that of the fire times.
    EXPECT_THAT(restarted->Pending(),
                ElementsAre(Notification{*first, "Come back!", "", "default_channel", 1'700'086'400},
                            Notification{*second, "Case open", "body", "default_channel", 1'700'000'060}));

    const auto third =
        restarted->Schedule("Revenue full", "", NotificationTime::After(10), "default_channel");
    ASSERT_TRUE(third);
    // Stricter than being different: numbering has to go on above the last id the earlier run gave
    // out.
    EXPECT_GT(*third, *second) << "ids stay unique across runs";
    EXPECT_FALSE(restarted->Schedule("Nowhere", "", NotificationTime::After(10), "unknown_channel"))
        << "the channel registered by the earlier run is still known, an unknown one is refused";
}

TEST_F(DesktopNotificationsTest, PollShowsDueNotificationsEarliestFirstAndForgetsThem)
{
    auto service = Service();
    ASSERT_TRUE(service->RegisterChannel(Default));
    (void)service->Schedule("later", "", NotificationTime::After(100), "default_channel");
    (void)service->Schedule("second", "", NotificationTime::After(20), "default_channel");
    (void)service->Schedule("first", "", NotificationTime::After(10), "default_channel");
    (void)service->Schedule("overdue", "", NotificationTime::After(-30), "default_channel");

    // Only the entry at now - 30 is due; the next one follows at now + 10.
    EXPECT_EQ(service->Poll(now + 9), 1);
    // The entries at now + 10 and now + 20 are due, the one at now + 100 is not. Poll returns the
    // number shown by this call, not a running total.
    EXPECT_EQ(service->Poll(now + 30), 2);
    // "second" was scheduled before "first", so the order within one Poll must come from the fire
    // times.
    EXPECT_THAT(shown.notifications,
                ElementsAre(Field(&Notification::title, "overdue"), Field(&Notification::title, "first"),
                            Field(&Notification::title, "second")));
    // Schedule was given only the channel's id; the presenter gets the whole registered channel.
    EXPECT_THAT(shown.channels, ElementsAre(Default, Default, Default));
    EXPECT_EQ(service->Poll(now + 30), 0) << "shown notifications are dropped";

    // Dropped ones are gone from the file as well: a restart does not show them again.
    auto restarted = Service();
    EXPECT_THAT(restarted->Pending(), ElementsAre(Field(&Notification::title, "later")));
    EXPECT_EQ(restarted->Poll(now + 1000), 1);
    // Builds yet another service, so this checks what Poll left in the folder and not the memory
    // of the service that polled.
    EXPECT_THAT(Service()->Pending(), IsEmpty());
}

TEST_F(DesktopNotificationsTest, CancelAllRemovesEvenThoseOfAnEarlierRun)
{
    {
        auto service = Service();
        ASSERT_TRUE(service->RegisterChannel(Default));
        (void)service->Schedule("from before", "", NotificationTime::After(10), "default_channel");
    }
    // Registers and schedules nothing itself, so whatever CancelAll removes here was loaded from
    // the folder.
    auto service = Service();
    service->CancelAll();
    EXPECT_THAT(service->Pending(), IsEmpty());
    // now + 1000 lies well past the fire time of now + 10, so 0 means cancelled and not merely too
    // early.
    EXPECT_EQ(service->Poll(now + 1000), 0);
    EXPECT_THAT(Service()->Pending(), IsEmpty());
}

TEST_F(DesktopNotificationsTest, DamagedFileIsSetAsideAndTheServiceStartsEmpty)
{
    // The outer brace is never closed, so this is not valid JSON; the id is also text where the
    // service uses a number.
    ASSERT_TRUE(
        folder.WriteAllText(DesktopNotifications::DefaultFileName, "{\"pending\": [{\"id\": \"x\"}]"));
    auto service = Service();
    EXPECT_THAT(service->Pending(), IsEmpty());
    EXPECT_TRUE(folder.Exists("notifications.json.corrupt-1"));
    ASSERT_TRUE(service->RegisterChannel(Default));
    EXPECT_TRUE(service->Schedule("fresh", "", NotificationTime::After(1), "default_channel"));
    // The new entry reaches a later service, so setting the damaged file aside does not keep the
    // service from saving.
    EXPECT_THAT(Service()->Pending(), ElementsAre(Field(&Notification::title, "fresh")));
}

TEST(RecordingNotificationsTest, RecordsRequestsAsGivenAndResolvesDelaysForPending)
{
    RecordingNotifications notifications(1000);
    EXPECT_FALSE(notifications.Schedule("before channel", "", NotificationTime::After(5), "default_channel"));
    ASSERT_TRUE(notifications.RegisterChannel(Default));
    ASSERT_TRUE(notifications.Schedule("absence", "", NotificationTime::After(86'400), "default_channel"));
    // Schedule was called twice, but the refused call from before the channel existed is not
    // recorded.
    ASSERT_EQ(notifications.Requests().size(), 1u);
    EXPECT_EQ(notifications.Requests()[0].when, NotificationTime::After(86'400));
    // The request keeps its delay, while Pending adds it to the time given to the constructor:
    // 1000 + 86'400 = 87'400.
    EXPECT_EQ(notifications.Pending().at(0).fireTimeUnixSeconds, 87'400);
    notifications.CancelAll();
    EXPECT_THAT(notifications.Pending(), IsEmpty());
    EXPECT_EQ(notifications.CancelAllCount(), 1);
    // CancelAll empties Pending but leaves the log of requests, so a test can still see what was
    // asked for.
    EXPECT_EQ(notifications.Requests().size(), 1u);
}

} // namespace
} // namespace Veltmoor::Platform
