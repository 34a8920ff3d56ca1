/*
 * Runs a container through composing, starting, ticking and disposing, then compares what happened
 * with the text that the bound types wrote into a shared journal. Construction, initialisation,
 * disposal and destruction are logged in order, while ticks are only counted per name, so frames
 * do not clutter that order. Clearing the journal between steps limits each expectation to the
 * step before it. The scene object joins in through injection, which places its own callbacks in
 * the same sequence.
 */
#include "DiFixture.h"

#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;
using ::testing::HasSubstr;

namespace
{
// Writes every callback (and its construction and destruction) to the journal under its name.
class Recorder : public IInitializable, public ITickable, public ILateTickable, public IDisposable
{
public:
    // The journal must outlive the recorder, because the destructor still writes to it.
    Recorder(Journal& journal, std::string name) : journal_(&journal), name_(std::move(name))
    {
        journal_->Add(name_);
    }
    ~Recorder() override { journal_->Add("~" + name_); }
    void Initialize() override { journal_->Add(name_ + ".Initialize"); }
    void Tick() override { ++journal_->ticks[name_]; }
    void LateTick() override { ++journal_->lateTicks[name_]; }
    void Dispose() override { journal_->Add(name_ + ".Dispose"); }

private:
    Journal* journal_;
    std::string name_;
};

// Self::name is read only when the constructor is instantiated, by which time Self is complete. A
// derived type therefore needs just a name and the inherited constructor.
template <typename Self> struct Named : Recorder
{
    using Dependencies = std::tuple<Journal&>;
    explicit Named(Journal& j) : Recorder(j, Self::name) {}
};
struct Base : Named<Base>
{
    static constexpr const char* name = "Base";
    using Named::Named;
};
struct Hidden : Named<Hidden>
{
    static constexpr const char* name = "Hidden";
    using Named::Named;
};
struct Late : Named<Late>
{
    static constexpr const char* name = "Late";
    using Named::Named;
};
struct Panel : Named<Panel>
{
    static constexpr const char* name = "Panel";
    using Named::Named;
};
// Asking for Base forces it to exist before Top, even when Base is bound later and lazily. The
// reference itself is not kept.
struct Top : Recorder
{
    using Dependencies = std::tuple<Journal&, Base&>;
    Top(Journal& j, Base&) : Recorder(j, "Top") {}
};

struct SaveSlot
{
    std::string file;
};

// A scene object that takes services in Construct, as the game's views do.
class HudView : public Component
{
public:
    // The parameter types of Construct decide what is resolved, and the lookup is made on behalf
    // of HudView, so bindings restricted to this class apply.
    void OnInject(Injector& injector) override { injector.Call(this, &HudView::Construct); }
    void Construct(Journal& journal, Top& top, Panel&, SaveSlot& slot)
    {
        journal_ = &journal;
        top_ = &top;
        slot_ = &slot;
        journal.Add("Hud.Construct");
    }
    // Relies on Construct having run first, since journal_ is null until then.
    void Awake() override { journal_->Add("Hud.Awake"); }

    Top* top_ = nullptr;
    SaveSlot* slot_ = nullptr;

private:
    Journal* journal_ = nullptr;
};
} // namespace

TEST(ContainerLifecycle, CallbacksRunOnceInCreationOrderAndDisposeBackwards)
{
    Journal journal;
    Time time;
    Scene scene(time);
    Recorder lent(journal, "Lent"); // lent, not owned: neither driven nor destroyed by the container
    {
        // The inner scope destroys the container while the journal is still alive, so the
        // destructors can be checked afterwards.
        Container c(scene);
        c.BindInstance(journal);
        c.BindInstance(lent);
        c.Bind<Top>();                     // eager; creates its lazy dependency first
        c.Bind<Hidden>().ToInterfaces<>(); // reached only through its callbacks
        c.Bind<Base>().Lazy();
        c.Bind<Late>().Lazy();
        c.Compose();
        c.Initialize();
        c.Initialize();
        // "Lent" comes from the local variable's own constructor, and no "Lent.Initialize"
        // follows. The second Initialize adds nothing.
        EXPECT_EQ(journal.Joined(), "Lent Base Top Hidden Base.Initialize Top.Initialize Hidden.Initialize");

        c.Tick();
        c.Tick();
        c.LateTick();
        journal.Clear();
        c.Resolve<Late>(); // created after start: initialised at once, ticked from the next Tick
        c.Tick();
        c.LateTick();
        EXPECT_EQ(journal.Joined(), "Late Late.Initialize");
        // Clear drops the text but keeps the counters: two ticks before Late existed and one after
        // give 3 for the others and 1 for Late.
        EXPECT_EQ(journal.ticks,
                  (std::map<std::string, int>{{"Base", 3}, {"Hidden", 3}, {"Late", 1}, {"Top", 3}}));
        EXPECT_EQ(journal.lateTicks,
                  (std::map<std::string, int>{{"Base", 2}, {"Hidden", 2}, {"Late", 1}, {"Top", 2}}));

        journal.Clear();
        c.Dispose();
        c.Dispose();
        c.Tick();
        c.LateTick();
        EXPECT_EQ(scene.GetInjector(), nullptr); // teardown objects never reach disposed services
        EXPECT_EQ(journal.Joined(), "Late.Dispose Hidden.Dispose Top.Dispose Base.Dispose");
        EXPECT_EQ(journal.ticks["Base"], 3);
        EXPECT_EQ(journal.lateTicks["Base"], 2);
        // Disposing has destroyed nothing so far, so after this only destructor entries can
        // appear.
        journal.Clear();
    }
    EXPECT_EQ(journal.Joined(), "~Late ~Hidden ~Top ~Base");
}

TEST(ContainerLifecycle, NothingIsCreatedAfterDispose)
{
    World w;
    w.container.BindInstance(w.journal);
    w.container.Bind<Late>().Lazy();
    w.container.Compose();
    w.container.Dispose();
    // Composing did not create the lazy Late, so this would be its first construction. The empty
    // journal shows that the constructor never ran.
    EXPECT_THAT(ErrorOf([&] { w.container.Resolve<Late>(); }), HasSubstr("creating Late refused"));
    EXPECT_EQ(w.journal.Joined(), "");
}

TEST(ContainerLifecycle, StartInjectsSceneObjectsAfterEagerAndBeforeInitialize)
{
    World w;
    SaveSlot general{"general.json"}, hudSlot{"hud.json"};
    HudView* hud = nullptr;
    w.container.AddInstaller(
        [&](Container& c)
        {
            c.BindInstance(w.journal);
            c.BindInstance(general);
            c.BindInstance(hudSlot).OnlyFor<HudView>();
            c.Bind<Top>();
            c.Bind<Base>().Lazy();
            c.Bind<Panel>().Lazy(); // first needed by the scene object
        });
    w.container.Start([&](Scene& scene) { hud = &scene.CreateObject("hud").AddComponent<HudView>(); });

    // Panel is created while HudView is being injected, after Top, and so comes last in the
    // initialisation order.
    EXPECT_EQ(w.journal.Joined(), "Base Top Panel Hud.Construct Hud.Awake Base.Initialize Top.Initialize "
                                  "Panel.Initialize");
    EXPECT_EQ(hud->top_, &w.container.Resolve<Top>());
    EXPECT_EQ(hud->slot_, &hudSlot);
    EXPECT_EQ(w.scene.GetInjector(), &w.container);
}
