#include "platform/core/Delegate.h"
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Veltmoor::Platform;

namespace
{
struct Listener
{
    std::vector<std::string>* log;
    std::string name;
    Event<int>* event = nullptr;
    Listener* victim = nullptr;

    void OnValue(int v) { log->push_back(name + ":" + std::to_string(v)); }
    void OnOther(int v) { log->push_back(name + "-other:" + std::to_string(v)); }
    void RemoveSelf(int v)
    {
        OnValue(v);
        event->Remove<&Listener::RemoveSelf>(this);
    }
    void RemoveVictim(int v)
    {
        OnValue(v);
        event->Remove<&Listener::OnValue>(victim);
    }
    void AddLate(int v)
    {
        OnValue(v);
        event->Add<&Listener::OnValue>(victim);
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
    EXPECT_FALSE(D::Bind<&Listener::OnValue>(&a) == D::Bind<&Listener::OnOther>(&a));
    D::Bind<&Listener::OnOther>(&a)(3);
    EXPECT_EQ(log, std::vector<std::string>{"a-other:3"});
}

TEST(Event, OrderDuplicatesAndLastEqualRemoval)
{
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> e;
    e.Add<&Listener::OnValue>(&a);
    e.Add<&Listener::OnValue>(&b);
    e.Add<&Listener::OnValue>(&a);
    e.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "a:1"}));
    log.clear();
    EXPECT_TRUE(e.Remove<&Listener::OnValue>(&a)); // the later of the two goes
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "b:2"}));
    EXPECT_FALSE(e.Remove<&Listener::OnOther>(&a));
}

TEST(Event, ChangesDuringInvoke)
{
    std::vector<std::string> log;
    Event<int> e;
    Listener victim{&log, "victim"};
    Listener self{&log, "self", &e};
    Listener killer{&log, "killer", &e, &victim};
    Listener adder{&log, "adder", &e, &victim};

    // A listener removed by an earlier one is not called; one added during the call waits for the next.
    e.Add<&Listener::RemoveSelf>(&self);
    e.Add<&Listener::RemoveVictim>(&killer);
    e.Add<&Listener::OnValue>(&victim);
    e.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"self:1", "killer:1"}));
    EXPECT_EQ(e.Count(), 1u);

    log.clear();
    Event<int> e2;
    adder.event = &e2;
    e2.Add<&Listener::AddLate>(&adder);
    e2.Invoke(5);
    EXPECT_EQ(log, (std::vector<std::string>{"adder:5"}));
    log.clear();
    e2.Remove<&Listener::AddLate>(&adder);
    e2.Invoke(6);
    EXPECT_EQ(log, (std::vector<std::string>{"victim:6"}));
}
