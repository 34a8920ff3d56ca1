// The environment shake: its strength follows the landing's size, it runs through pauses, and shakes in a
// row bring the targets back to where they first stood rather than letting them drift.
#include "game/foundation/EventsBus.h"
#include "game/foundation/SingletonHome.h"
#include "game/foundation/events/GameCameraShakeEvent.h"
#include "game/presentation/EnvironmentShaker.h"
#include "game/presentation/EnvironmentShakerSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Veltmoor
{
namespace
{

struct EnvironmentShakerTest : ::testing::Test
{
    EnvironmentShakerTest()
    {
        scene.SetSystem<Platform::TweenManager>(&tweens);
        backdrop.GetTransform().SetLocalPosition({1, 2, 0});
        ground.GetTransform().SetLocalPosition({0, -7, 0});
        shaker.SetTargets({{&backdrop.GetTransform(), true, true}, {&ground.GetTransform(), false, true}});
        shaker.Construct(settings);
    }

    /// The largest distance the backdrop strays from its place over `seconds` of frames.
    float Run(float seconds)
    {
        float largest = 0;
        for (float t = 0; t < seconds; t += 1.0f / 60.0f)
        {
            time.BeginFrame(1.0f / 60.0f);
            tweens.Update(time);
            const Platform::Vector3 at = backdrop.GetTransform().LocalPosition();
            largest = std::max(largest, std::hypot(at.x - 1, at.y - 2));
        }
        return largest;
    }
    void Land(ZombieSizeType size) { EventsBus::Instance()->Notify(GameCameraShakeEvent(size)); }

    Platform::TweenManager tweens;
    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    EnvironmentShakerSettings settings{{{ZombieSizeType::Size1, {0.05f, 0.05f, 0}, 10, 0.3f},
                                        {ZombieSizeType::Size4, {0.5f, 0.5f, 0}, 10, 0.3f}}};
    Platform::GameObject& backdrop = scene.CreateObject("Backdrop");
    Platform::GameObject& ground = scene.CreateObject("Ground");
    EnvironmentShaker& shaker = scene.CreateObject("Shaker").AddComponent<EnvironmentShaker>();
};

TEST_F(EnvironmentShakerTest, TheSizeOfTheLandingSetsTheStrength)
{
    struct Case
    {
        ZombieSizeType size;
        float atLeast, atMost;
    };
    for (const Case c : {Case{ZombieSizeType::Size1, 0.01f, 0.08f}, Case{ZombieSizeType::Size4, 0.15f, 0.75f},
                         Case{ZombieSizeType::Size2, 0.0f, 0.0f}}) // no record: no visible shake
    {
        SCOPED_TRACE(static_cast<int>(c.size));
        Land(c.size);
        const float strayed = Run(0.5f);
        EXPECT_GE(strayed, c.atLeast);
        EXPECT_LE(strayed, c.atMost);
        EXPECT_EQ(backdrop.GetTransform().LocalPosition(), (Platform::Vector3{1, 2, 0})) << "back in place";
    }
}

TEST_F(EnvironmentShakerTest, ItShakesWhilePaused)
{
    time.SetTimeScale(0);
    Land(ZombieSizeType::Size4);
    EXPECT_GT(Run(0.2f), 0.05f);
}

TEST_F(EnvironmentShakerTest, ShakesInARowRestoreTheFirstPositionOnTheirAxesOnly)
{
    Land(ZombieSizeType::Size4);
    Run(0.1f);
    // Something else moves the ground sideways meanwhile: its x is not the shake's to restore.
    Platform::Vector3 g = ground.GetTransform().LocalPosition();
    ground.GetTransform().SetLocalPosition({0.7f, g.y, 0});
    Land(ZombieSizeType::Size4);
    EXPECT_EQ(backdrop.GetTransform().LocalPosition(), (Platform::Vector3{1, 2, 0}));
    EXPECT_EQ(ground.GetTransform().LocalPosition(), (Platform::Vector3{0.7f, -7, 0}));
    Run(0.5f);
    EXPECT_EQ(backdrop.GetTransform().LocalPosition(), (Platform::Vector3{1, 2, 0}));
    EXPECT_FLOAT_EQ(ground.GetTransform().LocalPosition().y, -7);
}

} // namespace
} // namespace Veltmoor
