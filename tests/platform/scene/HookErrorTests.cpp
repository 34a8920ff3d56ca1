// A hook that throws is logged with its object and hook, and the scene goes on: the other components
// keep their hooks, and the scene's own state (pending starts, per-frame lists) is not left half-done.
#include "SceneFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace Veltmoor::Platform;
using namespace Veltmoor::Platform::Testing;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;

namespace
{
// Throws from the one hook whose name it was given and does nothing in the others, so each run
// disturbs the scene at a single known point.
struct Thrower : Component
{
    std::string hook;
    explicit Thrower(std::string h) : hook(std::move(h)) {}
    void Throw(const char* h)
    {
        if (hook == h) throw std::runtime_error(std::string("boom in ") + h);
    }
    void Awake() override { Throw("Awake"); }
    void OnEnable() override { Throw("OnEnable"); }
    void Start() override { Throw("Start"); }
    void Update() override { Throw("Update"); }
    void LateUpdate() override { Throw("LateUpdate"); }
    void FixedUpdate() override { Throw("FixedUpdate"); }
    void OnDisable() override { Throw("OnDisable"); }
    void OnDestroy() override { Throw("OnDestroy"); }
    void OnApplicationFocus(bool) override { Throw("OnApplicationFocus"); }
    void OnApplicationPause(bool) override { Throw("OnApplicationPause"); }
    void OnApplicationQuit() override { Throw("OnApplicationQuit"); }
};
} // namespace

class ThrowingHook : public ::testing::TestWithParam<const char*>
{
};

// The healthy object's log is compared with the same string for every parameter: whichever hook
// threw, its neighbour must notice nothing.
TEST_P(ThrowingHook, IsLoggedAndTheSceneGoesOn)
{
    SceneFixture f;
    LogCapture capture;
    Handle<GameObject> bad, good;
    const auto build = [&]
    {
        // Awake and OnEnable wait until this scope closes at the end of the lambda, so both
        // objects are in one batch when the first hook throws.
        Scene::ConstructionScope scope(f.scene);
        // The thrower comes first, so everything queued behind it is at stake.
        bad = f.scene.CreateObject("bad").GetHandle();
        bad->AddComponent<Thrower>(GetParam());
        good = f.scene.CreateObject("good").GetHandle();
        good->AddComponent<Recorder>(f.log, "good");
    };
    EXPECT_NO_THROW(build());
    EXPECT_NO_THROW(f.Frame());
    EXPECT_NO_THROW(f.scene.NotifyFocus(false));
    EXPECT_NO_THROW(f.scene.NotifyPause(true));
    EXPECT_NO_THROW(f.scene.NotifyQuit());
    EXPECT_NO_THROW(f.Frame());
    // A throw must not cost the object its life: both are still there to be destroyed in the
    // normal way.
    ASSERT_TRUE(bad && good);
    f.scene.Destroy(*bad);
    f.scene.Destroy(*good);
    EXPECT_NO_THROW(f.Frame());
    f.scene.CreateObject("late").AddComponent<Recorder>(f.log, "late");
    EXPECT_NO_THROW(f.Frame());
    // Three updates for good: two plain frames, then the one that destroys it, since teardown
    // comes after Update.
    EXPECT_EQ(f.log.Joined(),
              "good.Awake good.OnEnable good.Start good.Update good.Update good.Update good.OnDisable "
              "good.OnDestroy late.Awake late.OnEnable late.Start late.Update");
    EXPECT_THAT(capture.lines(),
                Contains(AllOf(HasSubstr("'bad'"), HasSubstr(GetParam()), HasSubstr("boom"))));
    // Only late remains. The bad object is removed even when its own OnDisable or OnDestroy threw.
    EXPECT_EQ(f.scene.ObjectCount(), 1u);
}

// Each name must match a string in Thrower exactly; a misspelt one would throw nothing and fail
// the log check.
INSTANTIATE_TEST_SUITE_P(Scene, ThrowingHook,
                         ::testing::Values("Awake", "OnEnable", "Start", "Update", "LateUpdate",
                                           "FixedUpdate", "OnDisable", "OnDestroy", "OnApplicationFocus",
                                           "OnApplicationPause", "OnApplicationQuit"),
                         [](const auto& info) { return std::string(info.param); });
