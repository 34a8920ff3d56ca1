// The turret's recoil and muzzle flash, its death flicker on real time, and the skins' moving parts.
#include "tests/game/player/PlayerFixture.h"

#include "game/foundation/events/EffectShootFlashEvent.h"
#include "game/player/DarkBlueTurretAnimations.h"
#include "game/player/PinkTurretAnimations.h"

#include <gtest/gtest.h>

#include <vector>

namespace Veltmoor
{
namespace
{

using Testing::PlayerFixture;

class TurretAnimationsTest : public ::testing::Test, public PlayerFixture
{
protected:
    Turret& MakeTurret()
    {
        Platform::GameObject& root = scene.CreateObject("Holder");
        return creator.CreateTurret("TestTurret", root.GetTransform());
    }
    float GunY(Turret& turret) { return turret.GraphicHolder().Skins()[1]->GetTransform().LocalPosition().y; }
};

TEST_F(TurretAnimationsTest, EveryVolleyRecoilsFromRestWithinItsPeriodAndAsksForAFlash)
{
    Turret& turret = MakeTurret();
    TurretAnimations& animations = turret.TurretAnimations();
    std::vector<EffectShootFlashEvent> flashes;
    struct Listener
    {
        std::vector<EffectShootFlashEvent>* out;
        void Flash(const EffectShootFlashEvent& e) { out->push_back(e); }
    } listener{&flashes};
    const Platform::Connection c = EventsBus::Instance()->Subscribe<&Listener::Flash>(&listener);
    ASSERT_FLOAT_EQ(animations.UpGunPositionY(), 0.8f);

    const float period = 0.2f; // five volleys a second
    animations.Shoot(period);
    Frames(6); // 0.1 s: the bottom of the recoil
    EXPECT_NEAR(GunY(turret), 0.6f, 1e-3f);
    Frames(3);
    const float rising = GunY(turret);
    EXPECT_GT(rising, 0.6f);
    EXPECT_LT(rising, 0.8f);

    // The next volley comes before the barrel is back: it starts again from rest, not from where it is.
    animations.Shoot(period);
    EXPECT_FLOAT_EQ(GunY(turret), 0.8f);
    Frames(6);
    EXPECT_NEAR(GunY(turret), 0.6f, 1e-3f);
    Frames(6);
    EXPECT_NEAR(GunY(turret), 0.8f, 1e-3f) << "back at rest one period after the volley";
    Frames(10);
    EXPECT_NEAR(GunY(turret), 0.8f, 1e-3f);

    ASSERT_EQ(flashes.size(), 2u);
    EXPECT_EQ(flashes[0].Parent(), &turret.ShootPoint());
    EXPECT_EQ(flashes[0].FlashTexture(), 7u);
}

TEST_F(TurretAnimationsTest, DeathFlickerRunsOnRealTimeAndEndsWhiteWhateverItsPhase)
{
    Turret& turret = MakeTurret();
    const std::vector<Platform::SpriteRenderer*>& skins = turret.GraphicHolder().Skins();
    const Platform::Color red = Platform::Color::Hex(0xFF3B3B);
    time.SetTimeScale(0.0f); // frozen, as while the second chance is offered
    const float dt = 0.125f; // half a flicker step of 0.25 s; the flicker lasts 0.75 s
    time.BeginFrame(dt);
    turret.TurretAnimations().PlayDeadEffect(skins);
    std::vector<bool> tinted{skins[0]->material.color == red};
    for (int i = 0; i < 8; ++i)
    {
        Frame(dt);
        tinted.push_back(skins[0]->material.color == red);
        EXPECT_EQ(skins[1]->material.color, skins[0]->material.color) << "every sprite alike";
    }
    // The first step keeps the tint (two steps of red), then a step each of white and red; at 0.75 s it
    // ends white although it was in a red phase.
    EXPECT_EQ(tinted, (std::vector<bool>{true, true, true, false, false, true, false, false, false}));
}

TEST_F(TurretAnimationsTest, SkinsMoveTheirPartsWithTheTravelOfOneFrame)
{
    Platform::GameObject& pink = scene.CreateObject("Pink");
    auto& fire = scene.CreateObject("Fire", &pink).AddComponent<Platform::SpriteRenderer>();
    auto& jets = pink.AddComponent<PinkTurretAnimations>();
    jets.SetFires({&fire}, 1, 2, 0.05f);
    const struct
    {
        float from, to;
        Platform::TextureId flame;
    } travel[] = {{0.0f, 0.0f, 1}, {0.0f, 0.049f, 1}, {0.0f, 0.05f, 2}, {1.0f, 0.9f, 2}, {0.9f, 0.88f, 1}};
    for (const auto& t : travel)
    {
        jets.Move({t.from, 0.0f}, {t.to, 0.0f});
        EXPECT_EQ(fire.material.mainTexture, t.flame) << t.from << " -> " << t.to;
    }

    Platform::GameObject& blue = scene.CreateObject("Blue");
    Platform::Transform& wheel = scene.CreateObject("Wheel", &blue).GetTransform();
    auto& wheels = blue.AddComponent<DarkBlueTurretAnimations>();
    wheels.SetWheels({&wheel}, 200.0f);
    wheels.Move({0.0f, 0.0f}, {0.1f, 0.0f});
    EXPECT_NEAR(wheel.LocalEulerAngles().z, -20.0f, 1e-3f) << "rolling right turns clockwise";
    wheels.Move({0.1f, 0.0f}, {0.0f, 0.0f});
    wheels.Move({0.0f, 0.0f}, {-0.05f, 0.0f});
    EXPECT_NEAR(wheel.LocalEulerAngles().z, 10.0f, 1e-3f) << "rolling left turns counter-clockwise";
}

} // namespace
} // namespace Veltmoor
