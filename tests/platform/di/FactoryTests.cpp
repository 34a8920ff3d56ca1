/*
 * Tests objects made on demand through container factories. Create builds an object from a scene
 * template, finds the wanted component in it, and passes its own arguments on to Init or to a
 * creator function, after injection and Awake have run. FactoryWorld registers the templates and
 * steps frames by hand, because Start waits for the next update and destroyed objects leave at the
 * end of a frame. The tests start the container before they resolve a factory.
 */
#include "DiFixture.h"

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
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
struct Pool
{
    std::string name;
};

// Each stage of its life adds a line to the journal. Awake already uses journal_, so injection
// must come first or it would go through a null pointer.
class ZombieView : public Component
{
public:
    // The injector reads the needed types from Construct's parameters. There is no Dependencies
    // tuple, because the template adds the component and the container does not construct it.
    void OnInject(Injector& injector) override { injector.Call(this, &ZombieView::Construct); }
    void Construct(Journal& journal, Pool& pool)
    {
        journal_ = &journal;
        pool_ = &pool;
        journal.Add("Construct");
    }
    void Awake() override { journal_->Add("Awake"); }
    void Start() override { journal_->Add("Start"); }
    // Called by a factory that was bound without a creator function; the parameters match those of
    // Create.
    void Init(int health, const std::string& kind)
    {
        journal_->Add("Init " + std::to_string(health) + " " + kind);
    }

    Pool* pool_ = nullptr;

private:
    Journal* journal_ = nullptr;
};

using ZombieFactory = Factory<ZombieView, int, const std::string&>;

// A service that creates through its factory, as the game's spawners do.
struct Spawner
{
    using Dependencies = std::tuple<ZombieFactory&>;
    // A factory is injected like any other dependency, looked up by its full type including the
    // argument list.
    explicit Spawner(ZombieFactory& f) : factory(&f) {}
    ZombieFactory* factory;
};

struct Row
{
    int index;
};
// Has no Init, so a factory with arguments needs a creator function to store them. The initial -1
// and null pointers would remain if that function did not run.
class StackView : public Component
{
public:
    int row = -1;
    GameObject* first = nullptr;
    GameObject* second = nullptr;
};
using StackFactory = Factory<StackView, const Row&, GameObject&, GameObject&>;

class Marker : public Component
{
};

struct FactoryWorld : World
{
    Pool general{"general"}, zombies{"zombies"};

    FactoryWorld()
    {
        // Zombie carries its component on the root, Stack on a child and Empty has none, so the
        // factory's search can be tried with each outcome.
        scene.RegisterTemplate("Zombie", [](GameObject& root) { root.AddComponent<ZombieView>(); });
        scene.RegisterTemplate("Stack", [this](GameObject& root)
                               { scene.CreateObject("body", &root).AddComponent<StackView>(); });
        scene.RegisterTemplate("Empty", [](GameObject&) {});
    }
    // One frame in the order the tests rely on: time advances, the update runs waiting Start
    // calls, and the flush removes destroyed objects.
    void Frame()
    {
        time.BeginFrame(1.0f / 60.0f);
        scene.RunUpdate();
        scene.FlushEndOfFrame();
    }
};
} // namespace

TEST(ContainerFactory, CreatesFromTemplateInjectedBeforeAwakeThenInit)
{
    FactoryWorld w;
    Container& c = w.container;
    c.BindInstance(w.journal);
    c.BindInstance(w.general);
    // The restriction also holds for a component that gets its Pool through Construct, not just
    // for classes the container builds.
    c.BindInstance(w.zombies).OnlyFor<ZombieView>();
    c.BindFactory<ZombieView, int, const std::string&>("Zombie");
    c.Bind<Spawner>();
    c.Start();

    ZombieView& first = c.Resolve<Spawner>().factory->Create(3, "runner");
    // Create finishes injection, Awake and Init before it returns; Start is still missing and
    // follows in the next frame.
    EXPECT_EQ(w.journal.Joined(), "Construct Awake Init 3 runner");
    EXPECT_EQ(first.GetGameObject().Name(), "Zombie");
    EXPECT_EQ(first.pool_, &w.zombies);
    w.Frame();
    EXPECT_EQ(w.journal.Joined(), "Construct Awake Init 3 runner Start");

    ZombieView& second = c.Resolve<ZombieFactory>().Create(1, "crawler");
    EXPECT_NE(&second, &first);
    // Each Create adds a new object, unlike Resolve, which returned the same factory's products
    // nowhere twice: two zombies, two roots.
    EXPECT_EQ(w.scene.ObjectCount(), 2u);
}

TEST(ContainerFactory, CreatorGetsArgumentsInOrderAndObjectGoesUnderParent)
{
    FactoryWorld w;
    GameObject& holder = w.scene.CreateObject("holder");
    // This object and the next go in as two arguments of the same type, so a swap would compile.
    // Comparing addresses catches it.
    GameObject& mainZombie = w.scene.CreateObject("main");
    GameObject& zombieTemplate = w.scene.CreateObject("template");
    w.container
        .BindFactory<StackView, const Row&, GameObject&, GameObject&>(
            "Stack",
            [](StackView& s, const Row& r, GameObject& a, GameObject& b)
            {
                s.row = r.index;
                s.first = &a;
                s.second = &b;
            })
        .Under(holder);
    w.container.Start();

    StackView& stack = w.container.Resolve<StackFactory>().Create(Row{4}, mainZombie, zombieTemplate);
    EXPECT_EQ(stack.GetGameObject().Name(), "body"); // found on a child of the template's root
    EXPECT_EQ(stack.row, 4);
    EXPECT_EQ(stack.first, &mainZombie);
    EXPECT_EQ(stack.second, &zombieTemplate);
    // Two steps up: the parent of "body" is the template's root, and that root was placed under
    // holder.
    EXPECT_EQ(stack.GetTransform().Parent()->Parent(), &holder.GetTransform());
}

TEST(ContainerFactory, RefusesWhatItCannotMakeAndLeavesNothingBehind)
{
    FactoryWorld w;
    GameObject& holder = w.scene.CreateObject("holder");
    w.scene.RegisterTemplate("Marker", [](GameObject& root) { root.AddComponent<Marker>(); });
    // A template without the component and an unknown template name are both accepted here and by
    // Start; the error comes only from Create.
    w.container.BindFactory<StackView>("Empty");
    w.container.BindFactory<ZombieView, int, const std::string&>("NoSuchTemplate");
    w.container.BindFactory<Marker>("Marker").Under(holder);
    w.container.Start();
    // Taken after Start with holder included, as the base for the counts below.
    const std::size_t objects = w.scene.ObjectCount();

    EXPECT_THAT(ErrorOf([&] { w.container.Resolve<Factory<StackView>>().Create(); }),
                HasSubstr("factory of StackView from template 'Empty': the template has no StackView"));
    EXPECT_THAT(ErrorOf([&] { w.container.Resolve<ZombieFactory>().Create(1, "x"); }),
                HasSubstr("template 'NoSuchTemplate': no template of that name"));
    // Destroy takes effect with the flush in Frame, so the frame has to run before the parent
    // counts as gone.
    w.scene.Destroy(holder);
    w.Frame();
    // The count falls by one for holder alone, so the two failed calls left no half-built object
    // in the scene.
    EXPECT_EQ(w.scene.ObjectCount(), objects - 1);
    EXPECT_THAT(ErrorOf([&] { w.container.Resolve<Factory<Marker>>().Create(); }),
                HasSubstr("its parent object is gone"));
    EXPECT_EQ(w.scene.ObjectCount(), objects - 1);
}
