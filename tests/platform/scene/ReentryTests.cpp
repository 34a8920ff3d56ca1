// Hooks that change the scene while the scene is tearing down, building or reloading: the scene must
// end consistent (no object stuck half-destroyed, nothing freed that a list still points at).
#include "SceneFixture.h"

#include "platform/scene/Injector.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;

namespace
{
// Runs `act` from the named hook, once.
struct Hook : Component
{
    HookLog* log = nullptr;
    std::string when;
    std::function<void(Hook&)> act;
    Hook(std::string w, std::function<void(Hook&)> a) : when(std::move(w)), act(std::move(a)) {}
    void Fire(const char* hook)
    {
        if (when != hook || !act) return;
        auto once = std::move(act);
        act = nullptr;
        once(*this);
    }
    void Awake() override { Fire("Awake"); }
    void OnEnable() override { Fire("OnEnable"); }
    void Start() override { Fire("Start"); }
    void Update() override { Fire("Update"); }
    void OnDisable() override { Fire("OnDisable"); }
    void OnDestroy() override { Fire("OnDestroy"); }
};

struct TeardownCase
{
    const char* name;
    const char* hook; // the hook of the parent's component that changes the scene
    std::function<void(Hook&)> act;
    std::size_t objectsLeft; // after the parent (with its child "c") is destroyed
    friend void PrintTo(const TeardownCase& c, std::ostream* os) { *os << c.name; }
};
} // namespace

class Teardown : public ::testing::TestWithParam<TeardownCase>
{
};

TEST_P(Teardown, LeavesNoHalfDestroyedObjects)
{
    SceneFixture f;
    GameObject& parent = f.scene.CreateObject("p");
    GameObject& child = f.scene.CreateObject("c", &parent);
    child.AddComponent<Recorder>(f.log, "c");
    parent.AddComponent<Hook>(GetParam().hook, GetParam().act);
    f.scene.CreateObject("bystander");
    f.Frame();
    f.scene.Destroy(parent);
    f.Frame();
    f.Frame(); // would touch a freed component still listed for Update
    EXPECT_EQ(f.scene.ObjectCount(), GetParam().objectsLeft); // more would be stuck half-destroyed
}

INSTANTIATE_TEST_SUITE_P(
    Scene, Teardown,
    ::testing::Values(TeardownCase{"ChildReparentedAwayInOnDestroy", "OnDestroy",
                                   [](Hook& h)
                                   {
                                       // The child was torn down first; taking it out now must not keep it
                                       // forever.
                                       const std::vector<Transform*> children = h.GetTransform().Children();
                                       for (Transform* t : children)
                                           t->SetParent(nullptr);
                                   },
                                   1},
                      TeardownCase{"ChildCreatedUnderDyingParentInOnDisable", "OnDisable",
                                   [](Hook& h) {
                                       h.GetScene()
                                           .CreateObject("late", &h.GetGameObject())
                                           .AddComponent<Hook>("", nullptr);
                                   },
                                   1},
                      TeardownCase{"UpdatingComponentAddedToDyingObjectInOnDestroy", "OnDestroy",
                                   [](Hook& h) { h.GetGameObject().AddComponent<Hook>("", nullptr); }, 1},
                      TeardownCase{"ChildDestroyedInParentOnDestroy", "OnDestroy",
                                   [](Hook& h)
                                   {
                                       for (Transform* t : h.GetTransform().Children())
                                           h.GetScene().Destroy(t->GetGameObject());
                                   },
                                   1},
                      TeardownCase{"OwnComponentDestroyedInOnDisable", "OnDisable",
                                   [](Hook& h) { h.GetScene().Destroy(h); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scene, DestroyChildThenParentInOneFrame)
{
    SceneFixture f;
    GameObject& parent = f.scene.CreateObject("p");
    parent.AddComponent<Recorder>(f.log, "p");
    GameObject& child = f.scene.CreateObject("c", &parent);
    child.AddComponent<Recorder>(f.log, "c");
    f.Frame();
    f.log.lines.clear();
    f.scene.Destroy(child);
    f.scene.Destroy(parent);
    f.Frame();
    EXPECT_EQ(f.log.Joined(), "p.Update c.Update c.OnDisable c.OnDestroy p.OnDisable p.OnDestroy");
    EXPECT_EQ(f.scene.ObjectCount(), 0u);
}

namespace
{
struct Needy : Component
{
    struct Missing
    {
    };
    void Construct(Missing&) {}
    void OnInject(Injector& injector) override { injector.Call(this, &Needy::Construct); }
};
struct NullInjector : Injector
{
    void* TryResolve(TypeId, TypeId) override { return nullptr; }
    std::string NameOf(TypeId) const override { return "thing"; }
};
} // namespace

TEST(Scene, FailedConstructionLeavesNothingBehind)
{
    SceneFixture f;
    NullInjector injector;
    f.scene.SetInjector(&injector);
    // A missing binding while the batch is injected.
    f.scene.RegisterTemplate("needy",
                             [&](GameObject& root)
                             {
                                 f.scene.CreateObject("part", &root).AddComponent<Recorder>(f.log, "part");
                                 root.AddComponent<Needy>();
                             });
    // A builder that fails half way (an unknown nested template).
    f.scene.RegisterTemplate("broken",
                             [&](GameObject& root)
                             {
                                 root.AddComponent<Recorder>(f.log, "broken");
                                 f.scene.Instantiate("no such template", &root);
                             });
    EXPECT_THROW(f.scene.Instantiate("needy"), std::runtime_error);
    EXPECT_THROW(f.scene.Instantiate("broken"), std::out_of_range);
    // A later, healthy batch must not bring the failed ones to life.
    f.scene.RegisterTemplate("fine", [&](GameObject& root) { root.AddComponent<Recorder>(f.log, "fine"); });
    f.scene.Instantiate("fine");
    f.Frame();
    EXPECT_EQ(f.log.Joined(), "fine.Awake fine.OnEnable fine.Start fine.Update");
    EXPECT_EQ(f.scene.FindObjectOfType<Needy>(true), nullptr);
    EXPECT_EQ(f.scene.ObjectCount(), 1u);

    // Adding to a live object: the component that could not be injected is not left attached.
    GameObject& host = f.scene.CreateObject("host");
    EXPECT_THROW(host.AddComponent<Needy>(), std::runtime_error);
    EXPECT_EQ(host.GetComponent<Needy>(), nullptr);
}

TEST(Scene, ReloadRequestedDuringReloadTeardownDoesNotLoop)
{
    struct Reloader : Component
    {
        void OnDestroy() override { GetScene().ReloadScene(); }
    };
    SceneFixture f;
    int builds = 0;
    f.scene.SetBuilder(
        [&](Scene& s)
        {
            ++builds;
            s.CreateObject("level").AddComponent<Reloader>();
        });
    f.scene.Load();
    f.scene.ReloadScene();
    f.scene.ReloadScene(); // twice is one reload
    for (int i = 0; i < 3; ++i)
        f.Frame();
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(f.scene.ReloadPending());
}

TEST(Scene, ReloadKeepsDelayedDestroyOfSurvivors)
{
    SceneFixture f;
    f.scene.SetBuilder([](Scene& s) { s.CreateObject("level"); });
    f.scene.Load();
    GameObject& keeper = f.scene.CreateObject("keeper");
    f.scene.DontDestroyOnLoad(keeper);
    Handle<GameObject> keep(keeper);
    f.scene.Destroy(keeper, 0.1f);
    f.scene.ReloadScene();
    f.Frame(0.05f);
    EXPECT_TRUE(keep);
    f.Frame(0.06f);
    EXPECT_FALSE(keep);
}

namespace
{
struct OwnCase
{
    const char* name;
    const char* hook; // the hook of the object's own component that acts
    std::function<void(Hook&)> act;
    friend void PrintTo(const OwnCase& c, std::ostream* os) { *os << c.name; }
};
} // namespace

class OwnObject : public ::testing::TestWithParam<std::tuple<const char*, OwnCase>>
{
};

// Every hook may destroy, deactivate, reactivate or extend its own object; the object must still end
// up destroyed with its hooks balanced, and nothing freed may be called.
TEST_P(OwnObject, HookChangingItsOwnObject)
{
    const auto& [hook, c] = GetParam();
    SceneFixture f;
    GameObject* go;
    Handle<GameObject> child;
    {
        Scene::ConstructionScope scope(f.scene);
        go = &f.scene.CreateObject("a");
        go->AddComponent<Recorder>(f.log, "r");
        go->AddComponent<Hook>(hook, c.act).log = &f.log;
        child = f.scene.CreateObject("child", go).GetHandle();
        child->AddComponent<Recorder>(f.log, "k");
    }
    Handle<GameObject> h(go);
    for (int i = 0; i < 3; ++i)
        f.Frame();
    if (h) h->SetActive(false);
    if (h) f.scene.Destroy(*h);
    // A child unparented before the destroy is its own root now.
    if (child && child->GetTransform().Parent() == nullptr) f.scene.Destroy(*child);
    f.Frame();
    f.Frame();
    EXPECT_FALSE(h);
    EXPECT_EQ(f.scene.ObjectCount(), 0u);
    // Every OnEnable has its OnDisable, and whoever awoke got its OnDestroy.
    int enables = 0, awakes = 0;
    for (const auto& line : f.log.lines)
    {
        enables += line.ends_with(".OnEnable") ? 1 : line.ends_with(".OnDisable") ? -1 : 0;
        awakes += line.ends_with(".Awake") ? 1 : line.ends_with(".OnDestroy") ? -1 : 0;
    }
    EXPECT_EQ(enables, 0) << f.log.Joined();
    EXPECT_EQ(awakes, 0) << f.log.Joined();
}

INSTANTIATE_TEST_SUITE_P(
    Scene, OwnObject,
    ::testing::Combine(
        ::testing::Values("Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"),
        ::testing::Values(OwnCase{"DestroyObject", "",
                                  [](Hook& h) { h.GetScene().Destroy(h.GetGameObject()); }},
                          OwnCase{"DestroySelf", "", [](Hook& h) { h.GetScene().Destroy(h); }},
                          OwnCase{"Deactivate", "", [](Hook& h) { h.GetGameObject().SetActive(false); }},
                          OwnCase{"Toggle", "",
                                  [](Hook& h)
                                  {
                                      h.GetGameObject().SetActive(false);
                                      h.GetGameObject().SetActive(true);
                                  }},
                          OwnCase{"AddRecorder", "",
                                  [](Hook& h) { h.GetGameObject().AddComponent<Recorder>(*h.log, "added"); }},
                          OwnCase{"Unparent", "",
                                  [](Hook& h)
                                  {
                                      const std::vector<Transform*> children = h.GetTransform().Children();
                                      for (Transform* t : children)
                                          t->SetParent(nullptr);
                                  }})),
    [](const auto& info)
    { return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name; });

TEST(Scene, ObjectMadeDuringSceneTeardownIsTornDownToo)
{
    HookLog log;
    Time time;
    {
        Scene scene(time);
        scene.CreateObject("a").AddComponent<Hook>(
            "OnDestroy",
            [&log](Hook& h) { h.GetScene().CreateObject("late").AddComponent<Recorder>(log, "late"); });
    }
    EXPECT_EQ(log.Joined(), "late.Awake late.OnEnable late.OnDisable late.OnDestroy");
}

namespace
{
struct SpawnCase
{
    const char* name;
    std::function<void(Hook&)> spawn; // run by the old level's OnDestroy during the reload
    const char* log;                  // what the spawned objects went through; nullptr: cut off
    std::size_t objectsAfter;         // the rebuilt level plus whatever legitimately survives
    friend void PrintTo(const SpawnCase& c, std::ostream* os) { *os << c.name; }
};

// Spawns a root object with a recorder; its own OnDestroy spawns the next one `depth` more times.
void SpawnChain(Scene& scene, HookLog& log, int depth)
{
    GameObject& o = scene.CreateObject("spawned");
    // Added first, torn down last: the recorder has finished when the next one appears.
    if (depth > 0)
        o.AddComponent<Hook>("OnDestroy",
                             [&log, depth](Hook& h) { SpawnChain(h.GetScene(), log, depth - 1); });
    o.AddComponent<Recorder>(log, "s" + std::to_string(depth));
}
} // namespace

class ReloadSpawn : public ::testing::TestWithParam<SpawnCase>
{
};

// A coin dropped by a dying enemy while the level restarts belongs to the old level.
TEST_P(ReloadSpawn, ObjectsSpawnedByTeardownDoNotSurvive)
{
    SceneFixture f;
    LogCapture capture;
    f.scene.SetBuilder([&f, spawn = GetParam().spawn](Scene& s)
                       { s.CreateObject("level").AddComponent<Hook>("OnDestroy", spawn).log = &f.log; });
    f.scene.Load();
    f.Frame();
    f.scene.ReloadScene();
    f.Frame();
    f.Frame();
    if (GetParam().log)
        EXPECT_EQ(f.log.Joined(), GetParam().log);
    else
        EXPECT_THAT(capture.lines(), ::testing::Contains(::testing::HasSubstr("keep creating objects")));
    EXPECT_EQ(f.scene.ObjectCount(), GetParam().objectsAfter);
    ASSERT_NE(f.scene.Find("level"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Scene, ReloadSpawn,
    ::testing::Values(
        SpawnCase{"OneRoot", [](Hook& h) { SpawnChain(h.GetScene(), *h.log, 0); },
                  "s0.Awake s0.OnEnable s0.OnDisable s0.OnDestroy", 1},
        SpawnCase{"AChainOfRoots", [](Hook& h) { SpawnChain(h.GetScene(), *h.log, 2); },
                  "s2.Awake s2.OnEnable s2.OnDisable s2.OnDestroy s1.Awake s1.OnEnable s1.OnDisable "
                  "s1.OnDestroy s0.Awake s0.OnEnable s0.OnDisable s0.OnDestroy",
                  1},
        // Past a few rounds the rest is freed without hooks rather than kept.
        SpawnCase{"AnEndlessChain", [](Hook& h) { SpawnChain(h.GetScene(), *h.log, 100); }, nullptr, 1},
        SpawnCase{"ASurvivor",
                  [](Hook& h)
                  {
                      GameObject& keeper = h.GetScene().CreateObject("keeper");
                      keeper.AddComponent<Recorder>(*h.log, "keeper");
                      h.GetScene().DontDestroyOnLoad(keeper);
                  },
                  "keeper.Awake keeper.OnEnable keeper.Start keeper.Update", 2}),
    [](const auto& info) { return std::string(info.param.name); });
