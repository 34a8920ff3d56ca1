// Factories of plain objects: run-time arguments plus injected services, and the container's errors.
#include "DiFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;
using ::testing::HasSubstr;

namespace
{
// Two instances with different values show which binding a consumer received.
struct Settings
{
    int perStack = 0;
};
// Logs construction and initialisation separately, so a test can see that Initialize waits until
// the object that asked for the spawner is built.
struct Spawner : IInitializable
{
    using Dependencies = std::tuple<Journal&>;
    explicit Spawner(Journal& j) : journal(&j) { j.Add("Spawner"); }
    void Initialize() override { journal->Add("Spawner.Initialize"); }
    Journal* journal;
};
struct Row
{
    int size;
};

// A plain object: injected services first, then the arguments of Create.
class Stack
{
public:
    using Dependencies = std::tuple<Journal&, const Settings&, Spawner&>;
    // The parameters must follow the order of Dependencies and then the factory's argument types.
    // The row is read only here, so a temporary passed to Create may end right after the call.
    Stack(Journal& j, const Settings& s, Spawner& spawner, const Row& row, std::string side)
        : settings(&s), spawner(&spawner), count(row.size * s.perStack), side(std::move(side))
    {
        // this->side is needed because the parameter of the same name has already been moved from.
        j.Add("Stack " + this->side);
    }

    const Settings* settings;
    Spawner* spawner;
    int count;
    std::string side;
};
using StackFactory = PlainFactory<Stack, const Row&, std::string>;

// Declares no Dependencies, which covers a factory whose product takes run-time arguments alone.
struct NoServices
{
    explicit NoServices(int v) : value(v) {}
    int value;
};

// A single whose construction already needs a Stack, whose construction needs the single.
struct Wave;
struct Looping
{
    using Dependencies = std::tuple<Wave&>;
    Looping(Wave&, int) {}
};
struct Wave
{
    using Dependencies = std::tuple<PlainFactory<Looping, int>&>;
    // Calls the factory while Wave is still under construction, so Looping asks for a Wave that is
    // not finished.
    explicit Wave(PlainFactory<Looping, int>& f) : first(f.Create(1)) {}
    std::unique_ptr<Looping> first;
};

// An object whose constructor makes another of its own kind.
struct Splitting
{
    using Dependencies = std::tuple<PlainFactory<Splitting>&>;
    // Without cycle detection this would recurse without end, as each child makes its own child
    // first.
    explicit Splitting(PlainFactory<Splitting>& self) : child(self.Create()) {}
    std::unique_ptr<Splitting> child;
};
} // namespace

TEST(PlainFactory, BuildsNewObjectsFromServicesAndArguments)
{
    World w;
    Container& c = w.container;
    Settings general{1}, forStacks{3};
    c.BindInstance(w.journal);
    c.BindInstance(general);
    // Both bindings have the same type, and the restricted one wins for Stack. The count tells
    // them apart: a row of 5 gives 15 with this one and would give 5 with the general one.
    c.BindInstance(forStacks).OnlyFor<Stack>();
    c.Bind<Spawner>().Lazy();
    c.BindPlainFactory<Stack, const Row&, std::string>();
    c.BindPlainFactory<NoServices, int>();
    c.Start();
    // Spawner is lazy, and binding a factory creates none of its products.
    EXPECT_EQ(w.journal.Joined(), ""); // nothing is made before it is asked for

    StackFactory& factory = c.Resolve<StackFactory>();
    std::unique_ptr<Stack> left = factory.Create(Row{5}, "left");
    // The lazy dependency is made first and initialised once the whole chain exists.
    EXPECT_EQ(w.journal.Joined(), "Spawner Stack left Spawner.Initialize");
    EXPECT_EQ(left->settings, &forStacks); // resolved as seen by Stack
    EXPECT_EQ(left->count, 15);
    EXPECT_EQ(left->side, "left");

    std::unique_ptr<Stack> right = factory.Create(Row{1}, "right");
    EXPECT_NE(right.get(), left.get());
    EXPECT_EQ(right->spawner, left->spawner); // one single for both
    // The second Create finds the spawner already made and initialised, so it adds only its own
    // entry.
    EXPECT_EQ(w.journal.Joined(), "Spawner Stack left Spawner.Initialize Stack right");
    using NoServicesFactory = PlainFactory<NoServices, int>;
    EXPECT_EQ(c.Resolve<NoServicesFactory>().Create(7)->value, 7);
}

TEST(PlainFactory, RefusesAsTheContainerDoes)
{
    {
        SCOPED_TRACE("a missing dependency is found at Compose, before anything is made");
        World w;
        w.container.BindInstance(w.journal);
        // The factory's product is checked even though no Stack has been requested. Journal and
        // Spawner are bound, which leaves Settings as the only gap.
        w.container.BindPlainFactory<Stack, const Row&, std::string>();
        w.container.Bind<Spawner>();
        EXPECT_THAT(ErrorOf([&] { w.container.Compose(); }),
                    HasSubstr("nothing bound for Settings (asked by Stack)"));
    }
    {
        SCOPED_TRACE("a binding for another class does not count");
        World w;
        Settings other;
        w.container.BindInstance(w.journal);
        // Spawner does not ask for Settings at all; the restriction matters here only because it
        // excludes Stack and is named in the message.
        w.container.BindInstance(other).OnlyFor<Spawner>();
        w.container.Bind<Spawner>();
        w.container.BindPlainFactory<Stack, const Row&, std::string>();
        EXPECT_THAT(ErrorOf([&] { w.container.Compose(); }),
                    HasSubstr("nothing bound for Settings (asked by Stack); it is bound only for Spawner"));
    }
    {
        SCOPED_TRACE("a single that needs what it is needed by");
        World w;
        w.container.BindPlainFactory<Looping, int>();
        w.container.Bind<Wave>();
        // The path names the objects being built and leaves out the factory that links them.
        EXPECT_THAT(ErrorOf([&] { w.container.Compose(); }),
                    HasSubstr("dependency cycle: Wave -> Looping -> Wave"));
    }
    {
        SCOPED_TRACE("an object that makes its own kind while it is being made");
        World w;
        w.container.BindPlainFactory<Splitting>();
        // Start succeeds although Splitting depends on its own factory: holding a factory is no
        // cycle, and the error appears only when Create runs the constructor.
        w.container.Start();
        auto& factory = w.container.Resolve<PlainFactory<Splitting>>();
        EXPECT_THAT(ErrorOf([&] { factory.Create(); }),
                    HasSubstr("dependency cycle: Splitting -> Splitting"));
        EXPECT_THAT(ErrorOf([&] { factory.Create(); }), HasSubstr("dependency cycle: Splitting -> Splitting"))
            << "a failed creation leaves the factory as it was";
    }
    {
        SCOPED_TRACE("nothing is made after Dispose");
        World w;
        w.container.BindPlainFactory<NoServices, int>();
        w.container.Start();
        // Resolved before Dispose, so the refusal below comes from Create on a factory already in
        // hand and not from Resolve.
        auto& factory = w.container.Resolve<PlainFactory<NoServices, int>>();
        w.container.Dispose();
        EXPECT_THAT(ErrorOf([&] { factory.Create(1); }),
                    HasSubstr("creating NoServices refused: the container is disposed"));
    }
}
