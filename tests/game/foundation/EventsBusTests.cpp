// Delivery rules of the event bus: order, duplicates, snapshot, exact types, throwing handlers, nesting.
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/AdsPurchaseEvent.h"
#include "game/foundation/events/GameCurrencyPurchaseEvent.h"
#include "game/foundation/events/HapticEvent.h"
#include "game/foundation/events/LevelProgressEvent.h"
#include "game/foundation/events/PurchaseEvent.h"
#include "game/foundation/events/ZombieKilledEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Veltmoor
{
namespace
{

// A subscriber that records its calls and can run a scripted action inside its handler.
struct Listener
{
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> during;

    void OnProgress(const LevelProgressEvent& e)
    {
        log->push_back(name + ":" + std::to_string(static_cast<int>(e.Progress() * 100)));
        if (during) during();
    }
    void OnHaptic(const HapticEvent&) { log->push_back(name + ":haptic"); }
    void OnPurchase(const PurchaseEvent&) { log->push_back(name + ":base"); }
    void OnAds(const AdsPurchaseEvent&) { log->push_back(name + ":ads"); }
};

class EventsBusTest : public ::testing::Test
{
protected:
    Listener Make(std::string name) { return Listener{std::move(name), &log, {}}; }
    void Publish(float progress) { bus.Notify(LevelProgressEvent(progress)); }

    EventsBus bus; // the delivery rules need no scene
    std::vector<std::string> log;
};

TEST_F(EventsBusTest, PublishingWithoutSubscribersDoesNothingAndCreatesNoEntry)
{
    Publish(0.5f);
    EXPECT_FALSE(bus.HasEntry<LevelProgressEvent>());
    EXPECT_EQ(bus.EntryCount(), 0u);
}

TEST_F(EventsBusTest, DuplicatesRunTwiceAndUnsubscribeRemovesOneAtATime)
{
    Listener a = Make("a");
    bus.Subscribe<&Listener::OnProgress>(&a);
    bus.Subscribe<&Listener::OnProgress>(&a);
    Publish(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:10", "a:10"}));

    log.clear();
    bus.Unsubscribe<&Listener::OnProgress>(&a);
    Publish(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:20"}));

    bus.Unsubscribe<&Listener::OnProgress>(&a);
    EXPECT_FALSE(bus.HasEntry<LevelProgressEvent>());
    bus.Unsubscribe<&Listener::OnProgress>(&a);          // nothing left: no effect
    bus.Unsubscribe(EventHandler<LevelProgressEvent>{}); // empty handler: ignored
    bus.Subscribe(EventHandler<LevelProgressEvent>{});
    EXPECT_FALSE(bus.HasEntry<LevelProgressEvent>());
}

TEST_F(EventsBusTest, UnsubscribeTakesTheLastEqualEntry)
{
    Listener a = Make("a"), b = Make("b");
    bus.Subscribe<&Listener::OnProgress>(&a);
    bus.Subscribe<&Listener::OnProgress>(&b);
    bus.Subscribe<&Listener::OnProgress>(&a);
    bus.Unsubscribe<&Listener::OnProgress>(&a);
    Publish(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:30", "b:30"}));
}

TEST_F(EventsBusTest, DeliveryWorksOnASnapshotInSubscriptionOrder)
{
    Listener a = Make("a"), b = Make("b"), c = Make("c"), late = Make("late");
    a.during = [&]
    {
        bus.Unsubscribe<&Listener::OnProgress>(&c);
        bus.Subscribe<&Listener::OnProgress>(&late);
    };
    bus.Subscribe<&Listener::OnProgress>(&a);
    bus.Subscribe<&Listener::OnProgress>(&b);
    bus.Subscribe<&Listener::OnProgress>(&c);

    Publish(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "c:1"})); // c removed, still called; late not yet

    log.clear();
    a.during = nullptr;
    Publish(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "b:2", "late:2"}));
}

TEST_F(EventsBusTest, RemovingTheLastHandlerDuringItsOwnDeliveryIsSafe)
{
    Listener a = Make("a"), b = Make("b");
    a.during = [&]
    {
        bus.Unsubscribe<&Listener::OnProgress>(&a);
        bus.Unsubscribe<&Listener::OnProgress>(&b);
    };
    bus.Subscribe<&Listener::OnProgress>(&a);
    bus.Subscribe<&Listener::OnProgress>(&b);
    Publish(0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:5", "b:5"}));
    EXPECT_FALSE(bus.HasEntry<LevelProgressEvent>());
}

TEST_F(EventsBusTest, AThrowingHandlerStopsTheDeliveryAndReachesThePublisher)
{
    Listener a = Make("a"), b = Make("b"), c = Make("c");
    b.during = [] { throw std::runtime_error("handler failed"); };
    bus.Subscribe<&Listener::OnProgress>(&a);
    bus.Subscribe<&Listener::OnProgress>(&b);
    bus.Subscribe<&Listener::OnProgress>(&c);
    EXPECT_THROW(Publish(0.07f), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a:7", "b:7"}));

    log.clear();
    b.during = nullptr;
    Publish(0.08f); // the bus is intact afterwards
    EXPECT_EQ(log, (std::vector<std::string>{"a:8", "b:8", "c:8"}));
}

TEST_F(EventsBusTest, SameMemberOfTwoObjectsAreDistinctHandlers)
{
    Listener a = Make("a"), b = Make("b");
    bus.Subscribe<&Listener::OnProgress>(&a);
    bus.Subscribe<&Listener::OnProgress>(&b);
    bus.Unsubscribe<&Listener::OnProgress>(&a);
    Publish(0.4f);
    EXPECT_EQ(log, (std::vector<std::string>{"b:40"}));
}

TEST_F(EventsBusTest, RecordsReachOnlyHandlersOfTheirExactType)
{
    Listener a = Make("a");
    bus.Subscribe<&Listener::OnPurchase>(&a);
    bus.Subscribe<&Listener::OnAds>(&a);
    bus.Subscribe<&Listener::OnHaptic>(&a);
    bus.Notify(AdsPurchaseEvent(nullptr, {}, {}));
    bus.Notify(GameCurrencyPurchaseEvent(nullptr, {}, {}));
    bus.Notify(ZombieKilledEvent({1, 2, 3}));
    EXPECT_EQ(log, (std::vector<std::string>{"a:ads"}));
}

TEST_F(EventsBusTest, NestedPublicationIsDeliveredBeforeTheOuterOneGoesOn)
{
    Listener a = Make("a"), b = Make("b"), h = Make("h");
    int depth = 0;
    a.during = [&]
    {
        if (depth++ == 0)
        {
            bus.Notify(HapticEvent(10, 20));
            Publish(0.99f); // the same type, nested
        }
    };
    bus.Subscribe<&Listener::OnProgress>(&a);
    bus.Subscribe<&Listener::OnProgress>(&b);
    bus.Subscribe<&Listener::OnHaptic>(&h);
    Publish(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:50", "h:haptic", "a:99", "b:99", "b:50"}));
}

} // namespace
} // namespace Veltmoor
