// Scene-level singletons: creation on first use, adoption, duplicates, reloads and the quit rule.
#include "game/foundation/EventsBus.h"
#include "game/foundation/SingletonHome.h"
#include "game/foundation/events/LevelProgressEvent.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <optional>

namespace Veltmoor
{
namespace
{

// Counts deliveries, so a test can tell a lost subscription (0) from a doubled one (2).
struct Counter
{
    int calls = 0;
    void On(const LevelProgressEvent&) { ++calls; }
};

class SingletonTest : public ::testing::Test
{
protected:
    void EndFrame() { scene.FlushEndOfFrame(); }

    // The order matters: the scene is built on the time and the home on the scene, and destruction
    // runs in reverse, so the home goes first.
    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
};

TEST_F(SingletonTest, InstanceCreatesANamedObjectOnceAndKeepsIt)
{
    EventsBus* bus = EventsBus::Instance();
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->GetGameObject().Name(), "EventsBus");
    EXPECT_EQ(EventsBus::Instance(), bus);
    // The second call to Instance added no further object.
    EXPECT_EQ(scene.ObjectCount(), 1u);
}

TEST_F(SingletonTest, AnObjectAlreadyInTheSceneIsAdopted)
{
    auto& placed = scene.CreateObject("PlacedBus").AddComponent<EventsBus>();
    // Instance finds the component that was placed by hand; creating its own would raise the
    // object count to 2.
    EXPECT_EQ(EventsBus::Instance(), &placed);
    EXPECT_EQ(scene.ObjectCount(), 1u);
}

TEST_F(SingletonTest, InstanceDuringSceneConstructionIsUsableAtOnce)
{
    EventsBus* bus = nullptr;
    // The call comes from inside the builder, while the scene is still being put together, and
    // must yield the same bus that later calls return.
    scene.SetBuilder([&](Platform::Scene&) { bus = EventsBus::Instance(); });
    scene.Load();
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(EventsBus::Instance(), bus);
}

TEST_F(SingletonTest, ADuplicateInAReloadedSceneDestroysItselfAndTheFirstKeepsItsSubscriptions)
{
    Counter counter;
    scene.SetBuilder([](Platform::Scene& s) { s.CreateObject("SceneBus").AddComponent<EventsBus>(); });
    scene.Load();
    EventsBus* first = EventsBus::Instance();
    const Platform::Connection subscription = first->Subscribe<&Counter::On>(&counter);

    // This only asks for the reload, which takes place at the next end of frame. The first bus has
    // to outlive it, or the subscription made above would be lost with it.
    scene.ReloadScene();
    EndFrame(); // reload: the builder places a second bus
    EndFrame(); // the duplicate's deferred destruction
    EXPECT_EQ(EventsBus::Instance(), first);
    // The duplicate's whole object is gone, not just its component.
    EXPECT_EQ(scene.ObjectCount(), 1u);
    first->Notify(LevelProgressEvent(1));
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(SingletonTest, AfterQuittingInstanceYieldsNoneAndCreatesNothing)
{
    EventsBus* bus = EventsBus::Instance();
    scene.NotifyQuit();
    // The bus object still exists here, yet Instance hides it. That is why the next line reaches
    // it through the pointer taken before the quit.
    EXPECT_EQ(EventsBus::Instance(), nullptr);
    scene.Destroy(bus->GetGameObject());
    EndFrame();
    EXPECT_EQ(EventsBus::Instance(), nullptr);
    // Asking again after the object is gone must not bring a replacement into a scene that is
    // shutting down.
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(SingletonHomeTest, WithoutAHomeThereIsNoInstanceAndANewHomeStartsClean)
{
    EXPECT_EQ(EventsBus::Instance(), nullptr);
    Platform::Time time;
    Platform::Scene scene{time};
    {
        SingletonHome home{scene};
        ASSERT_NE(EventsBus::Instance(), nullptr);
        scene.NotifyQuit();
        EXPECT_EQ(EventsBus::Instance(), nullptr);
    }
    // The home ended with the block above, so this null comes from having no home, while the one
    // before it came from the quit flag.
    EXPECT_EQ(EventsBus::Instance(), nullptr);
    Platform::Scene next{time};
    SingletonHome home{next}; // a new run forgets the quit flag and the old instance
    EventsBus* bus = EventsBus::Instance();
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(&bus->GetScene(), &next);
}

TEST(SingletonHomeTest, EndingAnOlderHomeLeavesTheNewerOneAndItsSingletons)
{
    Platform::Time time;
    Platform::Scene first{time}, second{time};
    // The optional lets the older home end first; plain locals would be destroyed in reverse
    // order, the newer one before it.
    std::optional<SingletonHome> older{std::in_place, first};
    SingletonHome newer{second};
    EventsBus* bus = EventsBus::Instance();
    ASSERT_NE(bus, nullptr);
    Counter counter;
    const Platform::Connection subscription = bus->Subscribe<&Counter::On>(&counter);

    older.reset();
    // Homes share one current scene, so a home that ends may clear it only while it is still the
    // current one.
    EXPECT_EQ(SingletonHome::Current(), &second);
    ASSERT_EQ(EventsBus::Instance(), bus);
    EventsBus::Instance()->Notify(LevelProgressEvent(1));
    EXPECT_EQ(counter.calls, 1);
}

} // namespace
} // namespace Veltmoor
