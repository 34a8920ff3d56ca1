// Screen-relative sizing and placement, and the boot-time tick.
#include "game/foundation/GameCameraData.h"
#include "game/foundation/PlatformLock.h"
#include "game/foundation/Resizer.h"
#include "game/foundation/UnbiasedOfflineTime.h"
#include "platform/device/FakeBootClock.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <string>

namespace Veltmoor
{
namespace
{

TEST(ResizerTest, CoversTheAskedShareOfTheScreen)
{
    const GameCameraData screen(nullptr, 2.7f, 4.8f); // 5.4 × 9.6 world units
    // The share is divided by the size that is passed in: 1.0 × 5.4 / 1 gives 5.4 across, and 0.2
    // × 9.6 / 2 gives 0.96 down.
    const Platform::Vector3 scale = Resizer::Resize({1.0f, 2.0f}, screen, 1.0f, 0.2f);
    EXPECT_FLOAT_EQ(scale.x, 5.4f);
    EXPECT_FLOAT_EQ(scale.y, 0.96f);
    EXPECT_FLOAT_EQ(scale.z, 1.0f);
}

// Hands the screen extent to whatever asks, as the container does.
class ScreenInjector final : public Platform::Injector
{
public:
    explicit ScreenInjector(GameCameraData& data) : data(data) {}
    void* TryResolve(Platform::TypeId type, Platform::TypeId) override
    {
        // A request for another type gets null, and the answer points at the caller's own object,
        // so a test can change it later.
        return type == Platform::TypeIdOf<GameCameraData>() ? &data : nullptr;
    }
    std::string NameOf(Platform::TypeId) const override { return "type"; }

private:
    GameCameraData& data;
};

TEST(PlatformLockTest, PinsTheWallToItsScreenEdgeKeepingHeight)
{
    Platform::Time time;
    Platform::Scene scene{time};
    GameCameraData screen(nullptr, 3.0f, 5.0f);
    ScreenInjector injector(screen);
    scene.SetInjector(&injector);
    const struct
    {
        Side side;
        // Up expects the left edge as well, so it shares the result of Left and does not move the
        // wall vertically.
        float x;
    } cases[] = {{Side::Right, 3.0f}, {Side::Left, -3.0f}, {Side::Up, -3.0f}};
    for (const auto& c : cases)
    {
        Platform::GameObject* wall = nullptr;
        {
            // The wall is placed and given its lock while the scope is open, and its position is
            // read once the scope has closed.
            Platform::Scene::ConstructionScope scope(scene);
            wall = &scene.CreateObject("Wall");
            wall->GetTransform().SetPosition({0.5f, 1.5f, 2.0f});
            wall->AddComponent<PlatformLock>(c.side);
        }
        EXPECT_EQ(wall->GetTransform().Position(), Platform::Vector3(c.x, 1.5f, 2.0f));
    }
}

TEST(UnbiasedOfflineTimeTest, WholeSecondsOfTheBootClock)
{
    Platform::FakeBootClock clock(1999);
    EXPECT_EQ(UnbiasedOfflineTime::GetTick(clock), 1);
    // The leftover 999 ms counts: 1999 + 3600001 makes exactly 3602 seconds, where adding whole
    // seconds (1 + 3600) would give 3601.
    clock.Advance(3600001);
    EXPECT_EQ(UnbiasedOfflineTime::GetTick(clock), 3602); // 3 602 000 ms
    // The tick can go backwards, here from 3602 to 0, so a caller can't assume that it grows.
    clock.Reboot(500);
    EXPECT_EQ(UnbiasedOfflineTime::GetTick(clock), 0);
}

} // namespace
} // namespace Veltmoor
