/*
 * Tests how the container creates, shares and finds objects, and what it reports for faulty
 * bindings. Bind and BindInstance fill it, Compose creates the eager objects along with the lazy
 * ones they need, and Resolve returns the one object of a type, making a lazy one on first
 * request. Several test types write to a Journal, which turns the order of creation into one
 * string to compare. Binding has to end before Compose, and resolving can begin only after it.
 */
#include "DiFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;
using ::testing::HasSubstr;

namespace
{
// Each constructor writes its class name, so the journal shows what was created and in which order.
template <typename Self> struct Logged
{
    // Runs as part of the derived constructor, whose arguments must already exist, so a dependency
    // stands ahead of its user in the journal.
    explicit Logged(Journal& journal, const char* name) { journal.Add(name); }
};

// Bound lazily and never asked for, so its name must stay out of the journal.
struct Unused : Logged<Unused>
{
    using Dependencies = std::tuple<Journal&>;
    explicit Unused(Journal& j) : Logged(j, "Unused") {}
};
struct Part : Logged<Part>
{
    using Dependencies = std::tuple<Journal&>;
    explicit Part(Journal& j) : Logged(j, "Part") {}
};
struct Plain : Logged<Plain>
{
    using Dependencies = std::tuple<Journal&>;
    explicit Plain(Journal& j) : Logged(j, "Plain") {}
};
// Does not keep Part; asking for it is enough to force a lazy Part into being first. The
// Dependencies tuple names the constructor's parameters in their order.
struct User : Logged<User>
{
    using Dependencies = std::tuple<Journal&, Part&>;
    User(Journal& j, Part&) : Logged(j, "User") {}
};
struct Later : Logged<Later>
{
    using Dependencies = std::tuple<Journal&>;
    explicit Later(Journal& j) : Logged(j, "Later") {}
};

// Two interfaces, so the second one sits at another address than the object: a wrong cast shows.
struct IShots
{
    virtual ~IShots() = default;
    virtual int Shots() const = 0;
};
struct IAim
{
    virtual ~IAim() = default;
    virtual int Aim() const = 0;
};
// Writes to the journal directly instead of deriving from Logged, so the two interfaces are its
// only bases. The results 3 and 7 differ, so a call that lands in the wrong interface is noticed.
struct Turret : IShots, IAim
{
    using Dependencies = std::tuple<Journal&>;
    explicit Turret(Journal& j) { j.Add("Turret"); }
    int Shots() const override { return 3; }
    int Aim() const override { return 7; }
};
// Has no Dependencies tuple: a class that is made without arguments can be bound without one.
struct OtherAim : IAim
{
    int Aim() const override { return 0; }
};
// Asks for a const IAim& although the binding is for IAim, so const plays no part in the lookup.
// It keeps the address for comparison with the resolved object.
struct Gunner
{
    using Dependencies = std::tuple<const IAim&>;
    explicit Gunner(const IAim& a) : aim(&a) {}
    const IAim* aim;
};

struct SaveSlot
{
    std::string file;
};
// N only makes distinct types with equal needs, which OnlyFor can tell apart. Vault and Options
// are mere aliases, so messages say SlotUser<1> and SlotUser<2>.
template <int N> struct SlotUser
{
    using Dependencies = std::tuple<SaveSlot&>;
    explicit SlotUser(SaveSlot& s) : slot(&s) {}
    SaveSlot* slot;
};
using Vault = SlotUser<1>;
using Options = SlotUser<2>;

// Declared ahead because CycleA names it; a reference to an incomplete type is enough there.
struct CycleB;
struct CycleA
{
    using Dependencies = std::tuple<CycleB&>;
    explicit CycleA(CycleB&) {}
};
struct CycleB
{
    using Dependencies = std::tuple<CycleA&>;
    explicit CycleB(CycleA&) {}
};
struct ILoop
{
    virtual ~ILoop() = default;
};
// Asks for the interface, while the class behind it asks for LoopStart. The cycle appears only
// when ILoop is followed to its implementation.
struct LoopStart
{
    using Dependencies = std::tuple<ILoop&>;
    explicit LoopStart(ILoop&) {}
};
struct LoopImpl : ILoop
{
    using Dependencies = std::tuple<LoopStart&>;
    explicit LoopImpl(LoopStart&) {}
};
// A link between Outer and IAim, so that a failure two levels down has a path to report.
struct Middle
{
    using Dependencies = std::tuple<IAim&>;
    explicit Middle(IAim&) {}
};
struct Outer
{
    using Dependencies = std::tuple<Middle&>;
    explicit Outer(Middle&) {}
};
} // namespace

TEST(ContainerBinding, EagerAtComposeLazyOnFirstNeed)
{
    World w;
    Container& c = w.container;
    c.BindInstance(w.journal);
    c.Bind<Unused>().Lazy();
    c.Bind<Plain>();
    c.Bind<User>(); // bound before its lazy dependency: order of bindings must not matter
    c.Bind<Part>().Lazy();
    c.Bind<Later>().Lazy();
    c.Compose();
    // Plain is made first. User then pulls in the lazy Part, which therefore lands ahead of it.
    // Nothing has asked for Unused or Later.
    EXPECT_EQ(w.journal.Joined(), "Plain Part User");

    Later& later = c.Resolve<Later>();
    EXPECT_EQ(&c.Resolve<Later>(), &later);
    EXPECT_EQ(w.journal.Joined(), "Plain Part User Later");
}

TEST(ContainerBinding, InterfacesOnlyAreOneObjectAndHideTheClass)
{
    World w;
    Container& c = w.container;
    c.BindInstance(w.journal);
    c.Bind<Turret>().ToInterfaces<IShots, IAim>();
    c.Bind<Gunner>();
    c.Compose();

    IShots& shots = c.Resolve<IShots>();
    IAim& aim = c.Resolve<IAim>();
    EXPECT_EQ(shots.Shots(), 3);
    EXPECT_EQ(aim.Aim(), 7);
    // The two interface pointers differ in address even within one Turret, so both are cast back
    // to the whole object before the comparison.
    EXPECT_EQ(dynamic_cast<Turret*>(&shots), dynamic_cast<Turret*>(&aim));
    EXPECT_EQ(c.Resolve<Gunner>().aim, &aim);
    EXPECT_EQ(w.journal.Joined(), "Turret");
    // ToInterfaces binds only the listed interfaces, so asking for the class itself fails even
    // though the object exists.
    EXPECT_THAT(ErrorOf([&] { c.Resolve<Turret>(); }), HasSubstr("nothing bound for Turret"));
}

TEST(ContainerBinding, SelfAndInterfacesAreOneObject)
{
    World w;
    Container& c = w.container;
    c.BindInstance(w.journal);
    c.Bind<Turret>().ToSelfAndInterfaces<IShots, IAim>().Lazy();
    c.Compose();

    Turret& turret = c.Resolve<Turret>();
    // static_cast shifts the pointer to the place of IAim inside the Turret; a container that
    // handed out the bare object address would fail here.
    EXPECT_EQ(&c.Resolve<IAim>(), static_cast<IAim*>(&turret));
    EXPECT_EQ(&c.Resolve<IShots>(), static_cast<IShots*>(&turret));
    EXPECT_EQ(w.journal.Joined(), "Turret");
}

TEST(ContainerBinding, InstanceOnlyForOneClassWinsOverTheFallback)
{
    World w;
    Container& c = w.container;
    SaveSlot vaultSlot{"vault.json"}, general{"general.json"};
    Turret lent(w.journal);
    c.BindInstance(vaultSlot).OnlyFor<Vault>(); // restricted first: the order must not matter
    c.BindInstance(general);
    // The explicit type binds the object under IAim; deduction would bind it under Turret.
    c.BindInstance<IAim>(lent);
    c.Bind<Vault>();
    c.Bind<Options>();
    c.Compose();

    // Comparing addresses shows that the instances are lent and not copied. Vault gets the slot
    // reserved for it; Options and the direct Resolve, which has no asking class, get the general
    // one.
    EXPECT_EQ(c.Resolve<Vault>().slot, &vaultSlot);
    EXPECT_EQ(c.Resolve<Options>().slot, &general);
    EXPECT_EQ(&c.Resolve<SaveSlot>(), &general);
    EXPECT_EQ(&c.Resolve<IAim>(), static_cast<IAim*>(&lent));
}

TEST(ContainerBinding, RestrictedInstanceWithoutFallbackNamesItsClass)
{
    World w;
    SaveSlot vaultSlot{"vault.json"};
    w.container.BindInstance(vaultSlot).OnlyFor<Vault>();
    w.container.Bind<Vault>();
    w.container.Bind<Options>();
    // Vault can be served but Options cannot. Without the remark on the restriction it would look
    // as if no SaveSlot had been bound at all.
    EXPECT_THAT(
        ErrorOf([&] { w.container.Compose(); }),
        HasSubstr("nothing bound for SaveSlot (asked by SlotUser<2>); it is bound only for SlotUser<1>"));
}

// One row of the table: install makes the faulty bindings and expected is a part of the message.
// GoogleTest finds PrintTo through the argument's type and prints the name instead of raw bytes.
struct ErrorCase
{
    const char* name;
    std::function<void(Container&, Journal&)> install;
    const char* expected;
    friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }
};

class ContainerErrors : public ::testing::TestWithParam<ErrorCase>
{
};

TEST_P(ContainerErrors, ComposeNamesTheTypes)
{
    World w;
    w.container.AddInstaller([&](Container& c) { GetParam().install(c, w.journal); });
    // Only Compose runs inside ErrorOf, so each fault in the table has to be reported there and
    // not while the installer is added.
    EXPECT_THAT(ErrorOf([&] { w.container.Compose(); }), HasSubstr(GetParam().expected));
}

// No name generator is passed, so the tests are numbered and PrintTo supplies the readable part.
// The last row is refused because a lazy object bound under no type could never be asked for.
INSTANTIATE_TEST_SUITE_P(
    Container, ContainerErrors,
    ::testing::Values(ErrorCase{"MissingDependency", [](Container& c, Journal&) { c.Bind<Gunner>(); },
                                "nothing bound for IAim (asked by Gunner)"},
                      ErrorCase{"MissingDeepDependency",
                                [](Container& c, Journal&)
                                {
                                    // The message names the direct asker, Middle, and then the
                                    // path from the eager Outer that started the creation.
                                    c.Bind<Outer>();
                                    c.Bind<Middle>().Lazy();
                                },
                                "nothing bound for IAim (asked by Middle); while creating Outer -> Middle"},
                      ErrorCase{"ClassHiddenBehindInterfaces",
                                [](Container& c, Journal&)
                                {
                                    // The empty list binds Middle under no type, and the message
                                    // tells this apart from a class that was never bound.
                                    c.Bind<Outer>();
                                    c.Bind<Middle>().ToInterfaces<>();
                                },
                                "Middle is bound under its interfaces only"},
                      ErrorCase{"Cycle",
                                [](Container& c, Journal&)
                                {
                                    // One eager binding is enough to expose the cycle, since
                                    // creating CycleA leads to the lazy CycleB.
                                    c.Bind<CycleA>();
                                    c.Bind<CycleB>().Lazy();
                                },
                                "dependency cycle: CycleA -> CycleB -> CycleA"},
                      ErrorCase{"CycleThroughInterface",
                                [](Container& c, Journal&)
                                {
                                    // The eager LoopImpl is where creation begins, so the path
                                    // starts and ends with it. The path names classes and leaves
                                    // out ILoop.
                                    c.Bind<LoopStart>().Lazy();
                                    c.Bind<LoopImpl>().ToInterfaces<ILoop>();
                                },
                                "dependency cycle: LoopImpl -> LoopStart -> LoopImpl"},
                      ErrorCase{"TwoSinglesUnderOneInterface",
                                [](Container& c, Journal&)
                                {
                                    // Nobody asks for IAim here; the clash alone is enough to be
                                    // refused.
                                    c.Bind<Turret>().ToInterfaces<IAim>();
                                    c.Bind<OtherAim>().ToInterfaces<IAim>();
                                },
                                "IAim is bound twice (bindings of Turret and OtherAim)"},
                      ErrorCase{"TwoInstancesForOneClass",
                                [](Container& c, Journal& j)
                                {
                                    // Even the same object twice counts as a clash, since a class
                                    // may have only one instance reserved for it per type.
                                    c.BindInstance(j).OnlyFor<Vault>();
                                    c.BindInstance(j).OnlyFor<Vault>();
                                },
                                "Journal is bound twice for SlotUser<1>"},
                      ErrorCase{"LazyNothingCanReach",
                                [](Container& c, Journal&) { c.Bind<OtherAim>().ToInterfaces().Lazy(); },
                                "OtherAim is lazy but bound under no type"}));

TEST(ContainerBinding, RefusesFillingAfterComposeAndResolvingBefore)
{
    World w;
    // Calls in the wrong order throw std::logic_error, while faulty bindings throw
    // std::runtime_error. ErrorOf catches only the latter, hence EXPECT_THROW here.
    EXPECT_THROW(w.container.Resolve<SaveSlot>(), std::logic_error);
    EXPECT_THROW(w.container.Initialize(), std::logic_error);
    // An empty container composes without complaint, so the refusals below come from the order of
    // calls alone.
    w.container.Compose();
    SaveSlot slot;
    EXPECT_THROW(w.container.BindInstance(slot), std::logic_error);
    EXPECT_THROW(w.container.Bind<Plain>(), std::logic_error);
    EXPECT_THROW(w.container.Compose(), std::logic_error);
}
