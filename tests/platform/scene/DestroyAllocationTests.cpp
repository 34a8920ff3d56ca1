// Destroying objects in a warm scene allocates nothing: a wave kills and splits zombies every few frames,
// and those frames must not reach for the heap. Nor do the things pools and effects do every frame:
// turning parked objects on and off, and starting short routines (a flash on every hit).
#include "bench/support/AllocationCounter.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <vector>

namespace Veltmoor::Platform
{
namespace
{

class Ticking : public Component
{
public:
    void Update() override { ++updates; }
    void LateUpdate() override { ++updates; }
    void FixedUpdate() override { ++updates; }
    int updates = 0;
};

// A destroy hook that destroys a sibling tree and a component further on, as enemies do with their bars.
class TakesAlong : public Component
{
public:
    GameObject* other = nullptr;
    Component* part = nullptr;
    void OnDestroy() override
    {
        if (other) GetScene().Destroy(*other);
        if (part) GetScene().Destroy(*part);
    }
};

// Flashes for a few frames, as an enemy does when hit; the locals make frames of different sizes.
class Flasher : public Component
{
public:
    int flashes = 0;
    Routine Flash(int frames)
    {
        ++flashes;
        for (int i = 0; i < frames; ++i)
            co_await WaitFrame{};
    }
    Routine Glow(float seconds)
    {
        float glow[40] = {};
        for (float t = 0; t < seconds; t += glow[0] + 0.02f)
            co_await WaitSeconds{0.01f};
    }
};

struct Wave
{
    Time time;
    Scene scene{time};

    void Frame()
    {
        time.BeginFrame(1.0f / 60.0f);
        scene.RunFixedUpdate();
        scene.RunUpdate();
        scene.RunLateUpdate();
        scene.RunRoutines();
        scene.FlushEndOfFrame();
    }

    // A ragdoll-like tree: a root, bodies under it, a marker under a body; a second tree it takes along.
    std::vector<GameObject*> Build(int count)
    {
        std::vector<GameObject*> roots;
        for (int i = 0; i < count; ++i)
        {
            GameObject& root = scene.CreateObject("Zombie");
            root.AddComponent<Ticking>();
            for (int b = 0; b < 6; ++b)
            {
                GameObject& body = scene.CreateObject("Body", &root);
                body.AddComponent<Ticking>();
                if (b == 0) scene.CreateObject("Marker", &body).AddComponent<Ticking>();
            }
            GameObject& bar = scene.CreateObject("Bar");
            auto& along = root.AddComponent<TakesAlong>();
            along.other = &bar;
            along.part = &bar.AddComponent<Ticking>();
            roots.push_back(&root);
        }
        return roots;
    }

    // Half go at once, a quarter after a delay, and a marker each by component and by object.
    void Kill(const std::vector<GameObject*>& roots)
    {
        for (std::size_t i = 0; i < roots.size(); ++i)
        {
            GameObject& root = *roots[i];
            Transform& body = *root.GetTransform().Children()[0];
            scene.Destroy(*body.GetGameObject().GetComponent<Ticking>());
            scene.Destroy(body.Children()[0]->GetGameObject());
            if (i % 4 == 3)
                scene.Destroy(root, 0.05f);
            else
                scene.Destroy(root);
        }
    }
};

TEST(DestroyAllocation, AWarmSceneDestroysTreesWithoutAllocating)
{
    Wave wave;
    wave.scene.CreateObject("Arena").AddComponent<Ticking>();
    // Warm up: the scene's working lists grow to what a round needs.
    for (int round = 0; round < 2; ++round)
    {
        wave.Kill(wave.Build(40));
        for (int f = 0; f < 6; ++f)
            wave.Frame();
    }
    const std::size_t arenaOnly = wave.scene.ObjectCount();
    ASSERT_EQ(arenaOnly, 1u);

    const std::vector<GameObject*> roots = wave.Build(40);
    wave.Frame(); // their Start
    const long long before = Bench::allocationCount.load();
    wave.Kill(roots);
    for (int f = 0; f < 6; ++f)
        wave.Frame();
    EXPECT_EQ(Bench::allocationCount.load() - before, 0);
    EXPECT_EQ(wave.scene.ObjectCount(), arenaOnly); // and everything did go, the delayed ones too
}

TEST(DestroyAllocation, AWarmSceneTogglesTreesAndStartsRoutinesWithoutAllocating)
{
    Wave wave;
    const std::vector<GameObject*> roots = wave.Build(10);
    Flasher& flasher = wave.scene.CreateObject("Turret").AddComponent<Flasher>();
    auto round = [&]
    {
        for (GameObject* root : roots)
            root->SetActive(false);
        for (int i = 0; i < 8; ++i)
        {
            flasher.StartRoutine(flasher.Flash(1 + i % 3));
            flasher.StartRoutine(flasher.Glow(0.03f));
        }
        wave.Frame();
        for (GameObject* root : roots)
            root->SetActive(true);
        for (int f = 0; f < 6; ++f)
            wave.Frame();
    };
    round(); // warm up
    const long long before = Bench::allocationCount.load();
    round();
    EXPECT_EQ(Bench::allocationCount.load() - before, 0);
    EXPECT_EQ(flasher.flashes, 16);
    for (GameObject* root : roots)
        EXPECT_TRUE(root->GetTransform().Children()[0]->GetGameObject().ActiveInHierarchy());
}

} // namespace
} // namespace Veltmoor::Platform
