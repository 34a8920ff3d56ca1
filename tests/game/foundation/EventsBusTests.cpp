// Delivery rules of the event bus: order, duplicates, snapshot, exact types, throwing handlers, nesting,
// and the lifetimes of its connections.
#include "bench/support/AllocationCounter.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/AdsPurchaseEvent.h"
#include "game/foundation/events/GameCurrencyPurchaseEvent.h"
#include "game/foundation/events/HapticEvent.h"
#include "game/foundation/events/LevelProgressEvent.h"
#include "game/foundation/events/PurchaseEvent.h"
#include "game/foundation/events/ZombieKilledEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Veltmoor
{
namespace
{

// A subscriber that records its calls, keeps its subscriptions and can run a scripted action inside its
// handler.
struct Listener
{
    std::string name;
    // The fixture's log, not owned. Sharing it puts the calls of different listeners in one order.
    std::vector<std::string>* log;
    // Run inside OnProgress only; it may publish again, subscribe, or destroy other listeners.
    std::function<void()> during = {};
    // Subscriptions end with the listener that holds them. They are bound to its address, so a
    // listener must stay where it is once subscribed.
    std::vector<Platform::Connection> connections = {};

    void OnProgress(const LevelProgressEvent& e)
    {
        // Logged before the action runs, so a listener's own entry comes ahead of whatever a
        // nested delivery adds. A progress of 0.5 on listener a reads "a:50".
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
    Listener Make(std::string name) { return Listener{std::move(name), &log}; }
    // Owned on the heap so that a test can destroy the subscriber in the middle of a delivery.
    std::unique_ptr<Listener> MakeOwned(std::string name)
    {
        return std::make_unique<Listener>(Make(std::move(name)));
    }
    void Publish(float progress) { bus->Notify(LevelProgressEvent(progress)); }
    template <auto Method> void Subscribe(Listener& listener)
    {
        // Storing the connection in the listener ties the subscription's life to the subscriber's.
        listener.connections.push_back(bus->Subscribe<Method>(&listener));
    }
    void Progress(Listener& listener) { Subscribe<&Listener::OnProgress>(listener); }

    std::vector<std::string> log;                // declared first: listeners log into it until they go
    // Optional so that a test can end the bus before its subscribers.
    std::optional<EventsBus> bus{std::in_place}; // the delivery rules need no scene
};

TEST_F(EventsBusTest, PublishingWithoutSubscribersDoesNothing)
{
    Publish(0.5f);
    EXPECT_EQ(bus->HandlerCount<LevelProgressEvent>(), 0u);
    EXPECT_FALSE(bus->Subscribe(EventHandler<LevelProgressEvent>{}).Connected()); // empty handler: ignored
    EXPECT_EQ(bus->HandlerCount<LevelProgressEvent>(), 0u);
}

TEST_F(EventsBusTest, DuplicatesRunTwiceAndEachConnectionEndsItsOwnEntry)
{
    Listener a = Make("a"), b = Make("b");
    Progress(a);
    Progress(b);
    Progress(a);
    Publish(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:10", "b:10", "a:10"}));

    log.clear();
    // The entries are a, b, a. Ending the first leaves b, a, so b is now called ahead of a.
    a.connections.front().Disconnect(); // the first of the two
    Publish(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"b:20", "a:20"}));

    a.connections.clear();
    b.connections.clear();
    // The connection already ended by hand is destroyed along with the others and must not remove
    // a second entry.
    EXPECT_EQ(bus->HandlerCount<LevelProgressEvent>(), 0u);
    log.clear();
    Publish(0.3f);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventsBusTest, DeliveryWorksOnASnapshotInSubscriptionOrder)
{
    Listener a = Make("a"), b = Make("b"), c = Make("c"), late = Make("late");
    // Runs while a is being called, when the list of handlers for this delivery is already fixed
    // as a, b, c.
    a.during = [&]
    {
        c.connections.front().Disconnect(); // c lives on: the snapshot still calls it
        Progress(late);
    };
    Progress(a);
    Progress(b);
    Progress(c);

    Publish(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "c:1"})); // late not yet

    log.clear();
    // Left in place, the action would subscribe late a second time.
    a.during = nullptr;
    Publish(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "b:2", "late:2"}));
}

TEST_F(EventsBusTest, ASubscriberDestroyedDuringADeliveryIsNeverCalledAgain)
{
    auto victim = MakeOwned("victim");
    auto nestedVictim = MakeOwned("nested");
    Listener killer = Make("killer");
    int depth = 0;
    // The outer delivery enters with depth 0, destroys victim and publishes again. The nested one
    // reaches killer with depth 1, which raises it to 2 and returns, so the recursion ends there.
    killer.during = [&]
    {
        if (depth++ > 0) return;
        victim.reset();
        Publish(0.5f); // the nested delivery destroys another, which the outer one then skips too
    };
    Listener nestedKiller = Make("nestedKiller");
    nestedKiller.during = [&]
    {
        // Depth is 2 once the nested delivery has passed killer. The outer delivery comes here
        // again with the same depth, when the pointer is already empty and the reset does nothing.
        if (depth == 2) nestedVictim.reset();
    };
    Progress(killer);
    Progress(*victim);
    Progress(nestedKiller);
    Progress(*nestedVictim);
    Publish(0.1f);
    // Neither victim appears: one went before its turn in both deliveries, the other during the
    // nested one.
    EXPECT_EQ(log,
              (std::vector<std::string>{"killer:10", "killer:50", "nestedKiller:50", "nestedKiller:10"}));
    EXPECT_EQ(bus->HandlerCount<LevelProgressEvent>(), 2u);
}

// A disconnected subscriber that lives on is still called by the running delivery, but a destroyed
// one must not be, even when its connection had ended before it died.
TEST_F(EventsBusTest, ASubscriberThatDisconnectsAndThenDiesDuringADeliveryIsNotCalledByIt)
{
    auto victim = MakeOwned("victim");
    Listener killer = Make("killer");
    killer.during = [&]
    {
        victim->connections.front().Disconnect(); // as a component does when disabled...
        victim.reset();                           // ...just before it is destroyed
    };
    Progress(killer);
    Progress(*victim);
    Publish(0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"killer:10"});
}

TEST_F(EventsBusTest, RemovingTheLastHandlersDuringTheirOwnDeliveryIsSafe)
{
    Listener killer = Make("killer");
    auto other = MakeOwned("other");
    killer.during = [&]
    {
        other.reset();
        // The killer ends its own subscription while its handler is still running, which leaves no
        // entry for the type.
        killer.connections.clear();
    };
    Progress(killer);
    Progress(*other);
    Publish(0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"killer:5"}));
    EXPECT_EQ(bus->HandlerCount<LevelProgressEvent>(), 0u);
}

TEST_F(EventsBusTest, EitherSideMayGoFirst)
{
    auto listener = MakeOwned("gone");
    Listener survivor = Make("survivor");
    Progress(*listener);
    Progress(survivor);
    listener.reset(); // subscriber first: its handler went with it
    Publish(0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"survivor:10"});

    bus.reset(); // bus first: the connection knows, and ending it touches nothing
    // The bus is gone by now, so the connection has to report this without reaching into it.
    EXPECT_FALSE(survivor.connections.front().Connected());
    survivor.connections.front().Disconnect();
    survivor.connections.clear();
}

TEST_F(EventsBusTest, SubscribeAndUnsubscribeCyclesAllocateNothingOnceWarm)
{
    Listener a = Make("a"), b = Make("b");
    const auto cycle = [&]
    {
        Progress(a);
        Progress(b);
        Publish(0.5f);
        a.connections.clear(); // the last handlers leave; the type keeps its storage
        b.connections.clear();
        log.clear();
    };
    // Room for the test's own vectors is reserved up front, so that a counted allocation can come
    // only from the cycle itself. Texts such as "a:50" fit in the string's inner buffer on the
    // common libraries.
    a.connections.reserve(1);
    b.connections.reserve(1);
    log.reserve(4);
    // The warm-up round lets the bus create its storage for the type before counting begins.
    cycle();
    const long long before = Bench::allocationCount.load();
    for (int i = 0; i < 100; ++i)
        cycle();
    EXPECT_EQ(Bench::allocationCount.load() - before, 0);
}

TEST_F(EventsBusTest, AThrowingHandlerStopsTheDeliveryAndReachesThePublisher)
{
    Listener a = Make("a"), b = Make("b"), c = Make("c");
    b.during = [] { throw std::runtime_error("handler failed"); };
    Progress(a);
    Progress(b);
    Progress(c);
    // b logs its call before it throws, so "b:7" is present; c, which comes after it, gets nothing
    // from this publication.
    EXPECT_THROW(Publish(0.07f), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a:7", "b:7"}));

    log.clear();
    b.during = nullptr;
    Publish(0.08f); // the bus is intact afterwards
    EXPECT_EQ(log, (std::vector<std::string>{"a:8", "b:8", "c:8"}));
}

TEST_F(EventsBusTest, RecordsReachOnlyHandlersOfTheirExactType)
{
    Listener a = Make("a");
    // This handler takes PurchaseEvent itself; neither of the two more specific purchase records
    // sent below may reach it.
    Subscribe<&Listener::OnPurchase>(a);
    Subscribe<&Listener::OnAds>(a);
    Subscribe<&Listener::OnHaptic>(a);
    bus->Notify(AdsPurchaseEvent(nullptr, {}, {}));
    bus->Notify(GameCurrencyPurchaseEvent(nullptr, {}, {}));
    bus->Notify(ZombieKilledEvent({1, 2, 3}));
    EXPECT_EQ(log, (std::vector<std::string>{"a:ads"}));
}

TEST_F(EventsBusTest, NestedPublicationIsDeliveredBeforeTheOuterOneGoesOn)
{
    Listener a = Make("a"), b = Make("b"), h = Make("h");
    int depth = 0;
    // On the first call a sends the haptic event and then 0.99, which calls a and b in full. Only
    // then does the outer 0.5 reach b, so "b:50" comes last. The depth check stops the nested call
    // of a from publishing again.
    a.during = [&]
    {
        if (depth++ == 0)
        {
            bus->Notify(HapticEvent(10, 20));
            Publish(0.99f); // the same type, nested
        }
    };
    Progress(a);
    Progress(b);
    Subscribe<&Listener::OnHaptic>(h);
    Publish(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:50", "h:haptic", "a:99", "b:99", "b:50"}));
}

} // namespace
} // namespace Veltmoor
