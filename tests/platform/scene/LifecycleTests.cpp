/*
 * Pins down what a scene does to its objects over time by running small scripts of creation,
 * activation, destruction and frames, then comparing the recorded hooks with an exact string.
 * Recorder components write to the fixture's shared log, and the fixture's Frame drives the scene
 * one step, so the text shows both which hooks ran and in what order. The table-driven cases cover
 * a single object or a parent and child; the separate tests cover handles, reloads, templates,
 * path lookup and the order of updates. The transform tests check poses, versions and sibling
 * order directly, without the log.
 */
#include "SceneFixture.h"

#include "platform/scene/Injector.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
// One script and the complete log it must leave. The name doubles as the test's suffix, so it has
// to be unique and made of letters and digits.
struct LifecycleCase
{
    const char* name;
    std::function<void(SceneFixture&)> act;
    const char* expected;
    // GoogleTest finds this through the argument type and prints the case name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }
};

// Builds an object with one Recorder. The scope holds back the hooks until return, so the active
// and enabled flags are already set when the scene first looks at them. Without it, AddComponent
// would run OnEnable before SetEnabled(false) could prevent it.
GameObject& Make(SceneFixture& f, const char* name, bool active = true, bool enabled = true)
{
    Scene::ConstructionScope scope(f.scene);
    GameObject& go = f.scene.CreateObject(name);
    go.SetActive(active);
    go.AddComponent<Recorder>(f.log, name).SetEnabled(enabled);
    return go;
}
} // namespace

class Lifecycle : public ::testing::TestWithParam<LifecycleCase>
{
};

TEST_P(Lifecycle, HooksRunInOrder)
{
    SceneFixture f;
    GetParam().act(f);
    // The whole log is compared, so an extra hook fails the case just as a missing or misplaced
    // one does.
    EXPECT_EQ(f.log.Joined(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Scene, Lifecycle,
    ::testing::Values(
        LifecycleCase{"CreatedActive",
                      [](SceneFixture& f)
                      {
                          Make(f, "a");
                          f.Frame();
                          f.Frame();
                      },
                      "a.Awake a.OnEnable a.Start a.Update a.Update"},
        LifecycleCase{"InactiveWaitsForActivation",
                      [](SceneFixture& f)
                      {
                          // An inactive object gets no hooks at all, so the first frame logs
                          // nothing. Activation brings Awake and OnEnable, and the second frame
                          // adds Start and the only Update.
                          GameObject& go = Make(f, "a", false);
                          f.Frame();
                          go.SetActive(true);
                          f.Frame();
                      },
                      "a.Awake a.OnEnable a.Start a.Update"},
        LifecycleCase{"DisabledComponentAwakesButDoesNotEnable",
                      [](SceneFixture& f)
                      {
                          // Two frames but one Update: Start and Update wait for the component to
                          // be enabled. There is no OnDisable either, because the component was
                          // never enabled before.
                          GameObject& go = Make(f, "a", true, false);
                          f.Frame();
                          go.GetComponent<Recorder>()->SetEnabled(true);
                          f.Frame();
                      },
                      "a.Awake a.OnEnable a.Start a.Update"},
        LifecycleCase{"DeactivateAndReactivate",
                      [](SceneFixture& f)
                      {
                          // Three frames give two updates, as the middle one finds the object
                          // inactive. Start is not repeated on reactivation; only OnEnable is.
                          GameObject& go = Make(f, "a");
                          f.Frame();
                          go.SetActive(false);
                          f.Frame();
                          go.SetActive(true);
                          f.Frame();
                      },
                      "a.Awake a.OnEnable a.Start a.Update a.OnDisable a.OnEnable a.Update"},
        LifecycleCase{"DestroyIsDeferredToEndOfFrame",
                      [](SceneFixture& f)
                      {
                          // Destroy only marks the object, so it still gets the Update of the next
                          // frame before OnDisable and OnDestroy. The second call adds no second
                          // pair of hooks, and the last frame must log nothing.
                          GameObject& go = Make(f, "a");
                          f.Frame();
                          f.scene.Destroy(go);
                          f.log.Add("marked");
                          f.scene.Destroy(go); // twice is harmless
                          f.Frame();
                          f.Frame();
                      },
                      "a.Awake a.OnEnable a.Start a.Update marked a.Update a.OnDisable a.OnDestroy"},
        LifecycleCase{"NeverAwakenedGetsNoDestroyHook",
                      [](SceneFixture& f)
                      {
                          // The object was never active and so never awoke; OnDestroy is owed only
                          // to components that had their Awake.
                          GameObject& go = Make(f, "a", false);
                          f.scene.Destroy(go);
                          f.Frame();
                      },
                      ""},
        LifecycleCase{
            "ChildrenFollowParentAndDieFirst",
            [](SceneFixture& f)
            {
                // Disabling goes from parent to child, destroying from child to parent. Both are
                // already disabled when Destroy is called, so teardown adds no second OnDisable,
                // and neither lives to see a Start.
                GameObject* parent;
                {
                    Scene::ConstructionScope scope(f.scene);
                    parent = &f.scene.CreateObject("p");
                    parent->AddComponent<Recorder>(f.log, "p");
                    f.scene.CreateObject("c", parent).AddComponent<Recorder>(f.log, "c");
                }
                parent->SetActive(false);
                f.scene.Destroy(*parent);
                f.Frame();
            },
            "p.Awake p.OnEnable c.Awake c.OnEnable p.OnDisable c.OnDisable c.OnDestroy p.OnDestroy"},
        LifecycleCase{"DestroyAfterDelayUsesScaledTime",
                      [](SceneFixture& f)
                      {
                          // After the first frame 0.05 of the 0.1 seconds has passed, so the
                          // object stays. The second brings the total to 0.11, and it goes at the
                          // end of that frame, after its Update.
                          GameObject& go = Make(f, "a");
                          f.scene.Destroy(go, 0.1f);
                          f.Frame(0.05f);
                          f.log.Add("half");
                          f.Frame(0.06f);
                      },
                      "a.Awake a.OnEnable a.Start a.Update half a.Update a.OnDisable a.OnDestroy"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scene, AddedDuringUpdateStartsNextFrame)
{
    struct Spawner : Component
    {
        HookLog* log;
        explicit Spawner(HookLog& l) : log(&l) {}
        void Update() override
        {
            // Creating the object in the middle of Update runs its Awake and OnEnable on the spot,
            // but Start and the first Update wait for the next frame. The flag limits this to one
            // object.
            if (!spawned) GetScene().CreateObject("late").AddComponent<Recorder>(*log, "late");
            spawned = true;
        }
        bool spawned = false;
    };
    SceneFixture f;
    f.scene.CreateObject("spawner").AddComponent<Spawner>(f.log);
    f.Frame();
    EXPECT_EQ(f.log.Joined(), "late.Awake late.OnEnable");
    f.Frame();
    EXPECT_EQ(f.log.Joined(), "late.Awake late.OnEnable late.Start late.Update");
}

TEST(Scene, IdleComponentsAreNotCalledPerFrame)
{
    struct Idle : Component
    {
    };
    struct Busy : Component
    {
        int* n;
        explicit Busy(int& c) : n(&c) {}
        void Update() override { ++*n; }
    };
    SceneFixture f;
    int calls = 0;
    for (int i = 0; i < 100; ++i)
        f.scene.CreateObject("idle").AddComponent<Idle>();
    // Busy comes after a hundred components that override no hook, and must still be updated
    // exactly once in each of the two frames.
    f.scene.CreateObject("busy").AddComponent<Busy>(calls);
    f.Frame();
    f.Frame();
    EXPECT_EQ(calls, 2);
}

TEST(Scene, HandlesGoNullAfterDestructionNotBefore)
{
    SceneFixture f;
    GameObject& go = Make(f, "a");
    Handle<GameObject> object = go.GetHandle();
    Handle<Recorder> component(go.GetComponent<Recorder>());
    f.scene.Destroy(go);
    // Between Destroy and the end of the frame the object is still usable, so handles stay valid;
    // IsDestroying is how to tell that it is doomed.
    EXPECT_TRUE(object);
    EXPECT_TRUE(go.IsDestroying());
    f.Frame();
    // From here on go refers to an object that is gone, so only the handles may be consulted.
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    // A new object reusing the slot is not the old one.
    GameObject& other = f.scene.CreateObject("b");
    EXPECT_FALSE(object);
    EXPECT_NE(Handle<GameObject>(other), object);
}

TEST(Scene, ReloadKeepsSurvivorsAndRebuildsTheRest)
{
    SceneFixture f;
    int builds = 0;
    f.scene.SetBuilder(
        [&](Scene& s)
        {
            ++builds;
            s.CreateObject("level").AddComponent<Recorder>(f.log, "level");
        });
    f.scene.Load();
    GameObject& keeper = f.scene.CreateObject("keeper");
    keeper.AddComponent<Recorder>(f.log, "keeper");
    f.scene.CreateObject("child", &keeper);
    f.scene.DontDestroyOnLoad(keeper);
    Handle<GameObject> keep(keeper);
    // Kept to tell the old level from the rebuilt one, as both answer to the same name in Find.
    Handle<GameObject> oldLevel(f.scene.Find("level"));
    f.log.lines.clear();

    int unloads = 0;
    struct Counter
    {
        int* n;
        void Hit() { ++*n; }
    } counter{&unloads};
    f.scene.OnUnloading().Add<&Counter::Hit>(&counter);
    // Only a request: the old level still gets its Start and Update in the following frame, and
    // the teardown and second build happen at the end of it. That is why the log has level.Destroy
    // hooks after both updates, and the new level's Awake and OnEnable last.
    f.scene.ReloadScene();
    f.Frame();
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(keep);
    // Surviving a reload covers the whole tree, though only the root was marked.
    EXPECT_EQ(keep->GetTransform().ChildCount(), 1u);
    EXPECT_FALSE(oldLevel);
    EXPECT_NE(f.scene.Find("level"), nullptr);
    EXPECT_EQ(f.log.Joined(), "level.Start keeper.Start level.Update keeper.Update level.OnDisable "
                              "level.OnDestroy level.Awake level.OnEnable");
}

TEST(Scene, TemplatesBuildInjectedBeforeAwake)
{
    struct Probe : Component
    {
        HookLog* log = nullptr;
        void OnInject(Injector&) override { log->Add("inject"); }
        void Awake() override { log->Add("awake"); }
    };
    struct NullInjector : Injector
    {
        // Resolving nothing is enough here, since Probe asks the injector for nothing.
        void* TryResolve(TypeId, TypeId) override { return nullptr; }
        std::string NameOf(TypeId) const override { return "?"; }
    } injector;
    SceneFixture f;
    f.scene.SetInjector(&injector);
    f.scene.RegisterTemplate("probe",
                             [&](GameObject& root)
                             {
                                 // The log pointer is set after AddComponent returns, which works
                                 // because injection waits until the builder has finished. Both
                                 // components are then injected before either awakes, so an Awake
                                 // may rely on its neighbours being injected.
                                 root.AddComponent<Probe>().log = &f.log;
                                 f.scene.CreateObject("part", &root).AddComponent<Probe>().log = &f.log;
                             });
    GameObject& made = f.scene.Instantiate("probe");
    EXPECT_EQ(made.Name(), "probe");
    EXPECT_EQ(f.log.Joined(), "inject inject awake awake");
    EXPECT_THROW(f.scene.Instantiate("missing"), std::out_of_range);
}

TEST(Transform, WorldPoseComposesThroughParents)
{
    SceneFixture f;
    GameObject& parent = f.scene.CreateObject("p");
    GameObject& child = f.scene.CreateObject("c", &parent);
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    const auto before = child.GetTransform().Version();
    child.GetTransform().SetLocalPosition({1, 0, 0});
    // The parent scales (1, 0) to (2, 0), turns it by 90 degrees to (0, 2), then adds its own
    // position: (10, 2).
    const Vector3 p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(child.GetTransform().Angle(), 90, 1e-4);
    // The same steps backwards: the offset from the parent is (-10, 0), turned back by 90 degrees
    // it is (0, 10), and halved by the scale it is (0, 5).
    child.GetTransform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child.GetTransform().LocalPosition().y, 5, 1e-4);
    EXPECT_GT(child.GetTransform().Version(), before);
    // Moving the parent changes the child's version too, so followers notice.
    const auto v = child.GetTransform().Version();
    parent.GetTransform().SetPosition({0, 1, 0});
    EXPECT_GT(child.GetTransform().Version(), v);
    // Re-parenting keeps the world pose.
    child.GetTransform().SetParent(nullptr);
    // The parent's move to (0, 1) had carried the child to (-10, 1), and leaving the parent must
    // not change that.
    EXPECT_NEAR(child.GetTransform().Position().x, -10, 1e-4);
    EXPECT_NEAR(child.GetTransform().Position().y, 1, 1e-4);
    EXPECT_NEAR(child.GetTransform().Angle(), 90, 1e-4);
}

TEST(Transform, SiblingOrder)
{
    SceneFixture f;
    GameObject& parent = f.scene.CreateObject("p");
    Transform* a = &f.scene.CreateObject("a", &parent).GetTransform();
    Transform* b = &f.scene.CreateObject("b", &parent).GetTransform();
    Transform* c = &f.scene.CreateObject("c", &parent).GetTransform();
    a->SetAsLastSibling();
    EXPECT_EQ(parent.GetTransform().Children(), (std::vector<Transform*>{b, c, a}));
    // The index is the place in the resulting list: a leaves the end, lands at 1, and c shifts to
    // 2.
    a->SetSiblingIndex(1);
    EXPECT_EQ(parent.GetTransform().Children(), (std::vector<Transform*>{b, a, c}));
    EXPECT_EQ(c->SiblingIndex(), 2u);
    c->SetAsFirstSibling();
    EXPECT_EQ(parent.GetTransform().Children(), (std::vector<Transform*>{c, b, a}));
}

TEST(Scene, FindByPathWalksNamesFromARoot)
{
    SceneFixture f;
    // Two roots named "Canvas": only the second holds Shop/Buy, so the search must try both. An inactive
    // twin and a doomed twin of Buy come first and must be passed over.
    GameObject& first = f.scene.CreateObject("Canvas");
    // This Shop has no Buy, so a search that settled for the first matching name at each level
    // would fail.
    f.scene.CreateObject("Shop", &first);
    GameObject& canvas = f.scene.CreateObject("Canvas");
    GameObject& shop = f.scene.CreateObject("Shop", &canvas);
    f.scene.CreateObject("Buy", &shop).SetActive(false);
    GameObject& doomed = f.scene.CreateObject("Buy", &shop);
    GameObject& buy = f.scene.CreateObject("Buy", &shop);
    f.Frame();
    f.scene.Destroy(doomed); // still there until the end of the frame

    EXPECT_EQ(f.scene.FindByPath("Canvas/Shop/Buy"), &buy);
    EXPECT_EQ(f.scene.FindByPath("Canvas"), &first);
    // Both canvases have a Shop; the one under the earlier root wins.
    EXPECT_EQ(f.scene.FindByPath("Canvas/Shop"), &first.GetTransform().Children()[0]->GetGameObject());
    // A path must start at a root, name every level and contain no empty part, so Shop/Buy,
    // Canvas/Buy and Canvas//Shop all find nothing.
    for (const char* missing :
         {"", "/", "Canvas/", "/Canvas", "Canvas//Shop", "Shop/Buy", "Canvas/Buy", "Canvas/Shop/Buy/More"})
        EXPECT_EQ(f.scene.FindByPath(missing), nullptr) << missing;
}

// Parking and unparking between frames leaves gaps in the per-frame lists that are closed later; a
// component re-enabled before that must still update once a frame, in its new place.
TEST(Scene, ParkingBetweenFramesKeepsOneUpdateEachInOrder)
{
    SceneFixture f;
    std::vector<GameObject*> objects;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"})
        objects.push_back(&Make(f, name));
    // Uses up every Start before the log is cleared; none may appear again below, however often
    // the objects are parked.
    f.Frame();
    f.log.lines.clear();
    for (GameObject* o : {objects[1], objects[2], objects[3], objects[5]})
        o->SetActive(false);
    // Re-enabling puts c at the end of the update order, behind h, instead of back in its old
    // place.
    objects[2]->SetActive(true);
    objects[1]->GetComponent<Recorder>()->SetEnabled(false);
    objects[1]->SetActive(true); // the component stays disabled
    for (int i = 0; i < 2; ++i)
    {
        f.Frame();
        f.log.Add("|");
    }
    objects[3]->SetActive(true);
    // Now b gets its OnEnable, after d, and so updates after d as well. Its earlier activation
    // logged nothing because the component was still disabled.
    objects[1]->GetComponent<Recorder>()->SetEnabled(true);
    objects[0]->SetActive(false); // one gap in a long list: left open for now
    f.Frame();
    objects[0]->SetActive(true);
    // Marked but not yet gone, h keeps its turn in the coming frame and is torn down after a, the
    // last to update.
    f.scene.Destroy(*objects[7]);
    f.Frame();
    EXPECT_EQ(f.log.Joined(),
              "b.OnDisable c.OnDisable d.OnDisable f.OnDisable c.OnEnable "
              "a.Update e.Update g.Update h.Update c.Update | "
              "a.Update e.Update g.Update h.Update c.Update | "
              "d.OnEnable b.OnEnable a.OnDisable e.Update g.Update h.Update c.Update d.Update b.Update "
              "a.OnEnable e.Update g.Update h.Update c.Update d.Update b.Update a.Update h.OnDisable "
              "h.OnDestroy");
}
