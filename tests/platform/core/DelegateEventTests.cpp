/*
 * Checks how listeners are bound, called and dropped, with each call written to a shared log so
 * that both who ran and in what order can be compared. Delegates are tested first for identity,
 * then events for call order and for changes made while a call is in progress. The later tests
 * cover ownership: a connection held by a listener ends with it, can be moved, and may outlive the
 * event. Listeners are bound by address, so they must stay in place while connected.
 */
#include "platform/core/Delegate.h"
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Veltmoor::Platform;

namespace
{
// The pointers are borrowed, so the log, the event and the victim must outlive the calls that use
// them. The handlers log first and then act, which leaves a record of the call even when it
// changes the subscriptions.
struct Listener
{
    std::vector<std::string>* log;
    std::string name;
    Event<int>* event = nullptr;
    Listener* victim = nullptr;
    Connection connection = {};
    std::vector<Connection> added = {};

    void OnValue(int v) { log->push_back(name + ":" + std::to_string(v)); }
    void OnOther(int v) { log->push_back(name + "-other:" + std::to_string(v)); }
    void DisconnectSelf(int v)
    {
        OnValue(v);
        connection.Disconnect();
    }
    void DisconnectVictim(int v)
    {
        OnValue(v);
        victim->connection.Disconnect();
    }
    void AddLate(int v)
    {
        OnValue(v);
        // The new connection has to be kept: dropping it would end the subscription at once, and
        // the late listener would never be heard.
        added.push_back(event->Connect<&Listener::OnValue>(victim));
    }
};
} // namespace

TEST(Delegate, EqualOnlyWhenTargetAndMethodMatch)
{
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    using D = Delegate<void(int)>;
    EXPECT_EQ(D::Bind<&Listener::OnValue>(&a), D::Bind<&Listener::OnValue>(&a));
    EXPECT_FALSE(D::Bind<&Listener::OnValue>(&a) == D::Bind<&Listener::OnValue>(&b));
    // Same object, different method: the target alone does not make two delegates equal.
    EXPECT_FALSE(D::Bind<&Listener::OnValue>(&a) == D::Bind<&Listener::OnOther>(&a));
    D::Bind<&Listener::OnOther> (&a)(3);
    EXPECT_EQ(log, std::vector<std::string>{"a-other:3"});
}

TEST(Event, OrderAndDuplicates)
{
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> e;
    Connection first = e.Connect<&Listener::OnValue>(&a);
    Connection second = e.Connect<&Listener::OnValue>(&b);
    // A second connection of the same pair is a separate entry at the end of the order, not a
    // merge with the first.
    Connection again = e.Connect<&Listener::OnValue>(&a);
    e.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "a:1"}));
    log.clear();
    first.Disconnect(); // the duplicate keeps its own place
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b:2", "a:2"}));
}

TEST(Event, ChangesDuringInvoke)
{
    std::vector<std::string> log;
    Event<int> e;
    Listener victim{&log, "victim"};
    Listener self{&log, "self", &e};
    Listener killer{&log, "killer", &e, &victim};
    Listener adder{&log, "adder", &e, &victim};

    // A listener disconnected by an earlier one is not called; one added during the call waits for the next.
    self.connection = e.Connect<&Listener::DisconnectSelf>(&self);
    // Calls follow the order of connecting, so the killer must be connected before its victim to
    // reach it first.
    killer.connection = e.Connect<&Listener::DisconnectVictim>(&killer);
    victim.connection = e.Connect<&Listener::OnValue>(&victim);
    e.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"self:1", "killer:1"}));
    // Self and victim are gone, and only the killer's subscription remains.
    EXPECT_EQ(e.Count(), 1u);

    log.clear();
    Event<int> e2;
    // Points the adder at the event that will call it, so that AddLate connects to an event in the
    // middle of its own Invoke.
    adder.event = &e2;
    adder.connection = e2.Connect<&Listener::AddLate>(&adder);
    e2.Invoke(5);
    EXPECT_EQ(log, (std::vector<std::string>{"adder:5"}));
    log.clear();
    // Without this the adder would run again and add another subscription; now the log shows only
    // the one made during the first call.
    adder.connection.Disconnect();
    e2.Invoke(6);
    EXPECT_EQ(log, (std::vector<std::string>{"victim:6"}));
}

namespace
{
// A listener that owns its subscription, as components and services do.
struct Subscriber
{
    std::vector<std::string>* log;
    std::string name;
    std::function<void()> during = {};
    std::unique_ptr<Subscriber>* owner = nullptr; // set: the call destroys this listener
    Connection connection = {};

    // The order matters: the owner's reset destroys this object, so it must come last, after the
    // log entry and the callback have used the members.
    void On(int v)
    {
        log->push_back(name + ":" + std::to_string(v));
        if (during) during();
        if (owner) owner->reset(); // like `delete this`: nothing is touched afterwards
    }
};
} // namespace

TEST(EventConnection, EndsWithItsOwnerOrOnDisconnectAndMovesWithIt)
{
    std::vector<std::string> log;
    Event<int> e;
    auto a = std::make_unique<Subscriber>(Subscriber{&log, "a"});
    Subscriber b{&log, "b"};
    // Connected only once the object is in its final place on the heap, because the subscription
    // holds this address.
    a->connection = e.Connect<&Subscriber::On>(a.get());
    b.connection = e.Connect<&Subscriber::On>(&b);
    a.reset(); // listener first: the dead one is never called
    e.Invoke(1);
    EXPECT_EQ(log, std::vector<std::string>{"b:1"});

    // Moving hands over the subscription without ending it: the source reports unconnected, and b
    // is still called through the new holder.
    Connection moved = std::move(b.connection);
    EXPECT_FALSE(b.connection.Connected());
    ASSERT_TRUE(moved.Connected());
    e.Invoke(2);
    moved.Disconnect();
    e.Invoke(3);
    EXPECT_EQ(log, (std::vector<std::string>{"b:1", "b:2"}));
    EXPECT_EQ(e.Count(), 0u);

    // Assigning over a live connection ends the old subscription.
    Subscriber c{&log, "c"};
    c.connection = e.Connect<&Subscriber::On>(&c);
    // The new subscription is made before the assignment ends the old one, so the event briefly
    // holds two and then one.
    c.connection = e.Connect<&Subscriber::On>(&b);
    EXPECT_EQ(e.Count(), 1u);
    // An empty handler is not subscribed, and the caller gets back a connection that is not
    // connected.
    EXPECT_TRUE(e.Connect(Event<int>::Handler{}).Connected() == false);
}

TEST(EventConnection, OutlivesItsEvent)
{
    std::vector<std::string> log;
    Subscriber a{&log, "a"};
    auto e = std::make_unique<Event<int>>();
    a.connection = e->Connect<&Subscriber::On>(&a);
    Event<int> moved = std::move(*e); // connections follow the listeners
    moved.Invoke(1);
    EXPECT_TRUE(a.connection.Connected());
    // Destroying the moved-from event must leave the connection alone, since that now belongs to
    // the event it was moved into.
    e.reset();
    {
        // Moves the event once more into an inner scope, so that the end of the block destroys the
        // one that holds the subscription.
        Event<int> gone = std::move(moved);
    }
    EXPECT_FALSE(a.connection.Connected());
    a.connection.Disconnect(); // emitter first: ending the connection touches nothing
    EXPECT_EQ(log, std::vector<std::string>{"a:1"});
}

TEST(EventConnection, AListenerDestroyedDuringAnInvokeIsNotCalledByIt)
{
    std::vector<std::string> log;
    Event<int> e;
    auto victim = std::make_unique<Subscriber>(Subscriber{&log, "victim"});
    Subscriber killer{&log, "killer", [&] { victim.reset(); }};
    auto self = std::make_unique<Subscriber>(Subscriber{&log, "self"});
    self->owner = &self; // a listener whose own call destroys it
    killer.connection = e.Connect<&Subscriber::On>(&killer);
    self->connection = e.Connect<&Subscriber::On>(self.get());
    // Connected last, so the killer has already destroyed it when its turn comes. Self, in
    // between, is destroyed from inside its own call, and Invoke must carry on past both.
    victim->connection = e.Connect<&Subscriber::On>(victim.get());
    e.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"killer:1", "self:1"}));
    // Destroying the two listeners also removed their entries, leaving the killer's.
    EXPECT_EQ(e.Count(), 1u);
}
