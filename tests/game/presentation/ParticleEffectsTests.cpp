// The effect services and their pool: an effect plays out and is reused, the pool's cap per type, the
// hit texture, the kill effect's sizes, and an effect destroyed while it plays.
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/RandomSource.h"
#include "game/foundation/SingletonHome.h"
#include "game/foundation/events/EffectHitZombieEvent.h"
#include "game/foundation/events/EffectKillZombieEvent.h"
#include "game/foundation/events/EffectStarsEvent.h"
#include "game/presentation/HitZombieParticleEffects.h"
#include "game/presentation/KillZombieParticleEffects.h"
#include "game/presentation/KillZombieParticleEffectsSettings.h"
#include "game/presentation/ParticleEffect.h"
#include "game/presentation/ParticleEffectsSettings.h"
#include "game/presentation/ParticlesPool.h"
#include "game/presentation/StarsParticleEffects.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/UiParticles.h"

#include <gtest/gtest.h>

namespace Veltmoor
{
namespace
{

// Makes the draws predictable: an integer draw gives its lower bound and a float draw its upper
// bound, so one exact result can be expected whatever range the service passes in.
class FixedRandom final : public RandomSource
{
public:
    int Range(int minInclusive, int) override { return minInclusive; }
    float Range(float, float max) override { return max; }
};

class ParticleEffectsTest : public ::testing::Test
{
protected:
    static constexpr Platform::TextureId TemplateTexture = 5;

    // Runs after the members below are built, so scene, pool and hits already exist. The template
    // has to be registered before the first hit, since the spark asset refers to it only by the
    // string Spark.
    ParticleEffectsTest()
    {
        scene.RegisterTemplate("Spark",
                               [](Platform::GameObject& root)
                               {
                                   auto& ps = root.AddComponent<Platform::ParticleSystem>();
                                   ps.duration = 0.1f;
                                   ps.startLifetime = 0.2f;
                                   ps.looping = false;
                                   ps.material.mainTexture = TemplateTexture;
                                   // The third argument adds to the system's own times: 0.1
                                   // duration plus 0.2 lifetime plus 0.1 here gives the 0.4
                                   // seconds that the first test reads from TimeToDisable.
                                   root.AddComponent<ParticleEffect>().Configure(
                                       ParticleEffectType::HitZombie, {&ps}, 0.1f);
                               });
        pool.SetMaxSizeEachPool(3);
        hits.Initialize();
        parent = &scene.CreateObject("Shell").GetTransform();
        parent->SetPosition({1.0f, 2.0f, 0.0f});
    }

    // The order matters: the clock moves first, the scene and the service then work with that
    // step, and objects marked for destruction go last. An object destroyed before a frame is
    // therefore still there for that frame's Tick and gone for the next one.
    void Frame(float dt = 0.1f)
    {
        time.BeginFrame(dt);
        scene.RunUpdate();
        hits.Tick();
        scene.FlushEndOfFrame();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Sends a hit over the bus and returns the effect it started, which can be looked up at once
    // because Notify runs the service before it returns. The reference stays usable while the
    // effect waits in the pool, where it is only deactivated, but not once the object is
    // destroyed.
    ParticleEffect& Hit(Platform::TextureId texture = Platform::NoTexture)
    {
        EventsBus::Instance()->Notify(EffectHitZombieEvent(parent, &spark, texture));
        return *scene.FindObjectOfType<ParticleEffect>(); // the only active one in these tests
    }

    // Declaration order matters: the scene takes the clock, the pool is a component of an object
    // in the scene, and hits takes scene, pool and random. Destruction runs the other way, so hits
    // goes before what it was given.
    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    ParticlesPool& pool = scene.CreateObject("Pool").AddComponent<ParticlesPool>();
    FixedRandom random;
    HitZombieParticleEffects hits{scene, pool, random};
    ParticleEffectAsset spark{"Spark", ParticleEffectType::HitZombie};
    Platform::Transform* parent = nullptr;
};

TEST_F(ParticleEffectsTest, AHitPlaysAtItsShellThenWaitsInThePoolAndIsReused)
{
    ParticleEffect& effect = Hit();
    EXPECT_FLOAT_EQ(effect.TimeToDisable(), 0.4f);
    EXPECT_EQ(effect.GetTransform().Position().x, 1.0f);
    EXPECT_EQ(effect.GetTransform().Position().y, 2.0f);
    EXPECT_EQ(effect.ParticleSystem()->material.mainTexture, TemplateTexture) << "no texture keeps its own";
    // Three frames make 0.3 seconds, short of 0.4, and two more make 0.5. The boundary itself is
    // passed over, since summed float steps may fall on either side of it.
    Frames(3);
    EXPECT_TRUE(effect.GetGameObject().ActiveSelf());
    Frames(2);
    EXPECT_FALSE(effect.GetGameObject().ActiveSelf());
    EXPECT_EQ(pool.Count(ParticleEffectType::HitZombie), 1);
    EXPECT_EQ(hits.RunningCount(), 0u);

    // Counted while the effect rests in the pool, so building a second one would show as a higher
    // number.
    const std::size_t objects = scene.ObjectCount();
    ParticleEffect& again = Hit(9);
    EXPECT_EQ(&again, &effect);
    EXPECT_EQ(scene.ObjectCount(), objects) << "reused, not built again";
    EXPECT_EQ(again.ParticleSystem()->material.mainTexture, 9u);
}

TEST_F(ParticleEffectsTest, PastTheCapAReturnedEffectIsDestroyedAndAGoneOneIsDropped)
{
    // Nothing ticks between the four hits, so none can come back for reuse and four separate
    // effects run. After 0.5 seconds all have ended: three fill the pool and the fourth finds no
    // place.
    for (int i = 0; i < 4; ++i)
        EventsBus::Instance()->Notify(EffectHitZombieEvent(parent, &spark, Platform::NoTexture));
    EXPECT_EQ(hits.RunningCount(), 4u);
    Frames(5);
    EXPECT_EQ(pool.Count(ParticleEffectType::HitZombie), 3);
    EXPECT_EQ(hits.RunningCount(), 0u);

    // One taken out again and destroyed while it plays: dropped on the next tick, no error.
    ParticleEffect& playing = Hit();
    scene.Destroy(playing.GetGameObject());
    Frames(2); // destroyed at the end of the first
    EXPECT_EQ(hits.RunningCount(), 0u);
    // Taking one out left two waiting, and the destroyed effect is not put back, so the count
    // stays at two.
    EXPECT_EQ(pool.Count(ParticleEffectType::HitZombie), 2);
}

TEST_F(ParticleEffectsTest, AKillIsSizedForItsZombieAndASizeWithoutAnEntryIsAConfigurationError)
{
    scene.RegisterTemplate("Pop",
                           [](Platform::GameObject& root)
                           {
                               auto& ps = root.AddComponent<Platform::ParticleSystem>();
                               root.AddComponent<ParticleEffect>().Configure(ParticleEffectType::KillZombie,
                                                                             {&ps}, 0.0f);
                           });
    // Only Size1 and Size4 have entries. Each has its own scale and texture, so reading 2.0 and 24
    // below shows that the Size4 entry was picked and not simply the first in the list.
    KillZombieParticleEffectsSettings::EffectTypeData small{ZombieSizeType::Size1, 0.5f, "", 21};
    KillZombieParticleEffectsSettings::EffectTypeData big{ZombieSizeType::Size4, 2.0f, "", 24};
    KillZombieParticleEffectsSettings settings({"Pop", ParticleEffectType::KillZombie}, {small, big});
    KillZombieParticleEffects kills(scene, pool, settings);
    kills.Initialize();
    EventsBus::Instance()->Notify(EffectKillZombieEvent(ZombieSizeType::Size4, {3.0f, -1.0f}));
    ParticleEffect& effect = *scene.FindObjectOfType<ParticleEffect>();
    EXPECT_EQ(effect.GetTransform().Position().x, 3.0f);
    EXPECT_EQ(effect.GetTransform().LocalScale().x, 2.0f);
    EXPECT_EQ(effect.ParticleSystem()->material.mainTexture, 24u);
    // The bus lets the exception through to the sender, so a size without settings is noticed
    // where the event is raised.
    EXPECT_THROW(EventsBus::Instance()->Notify(EffectKillZombieEvent(ZombieSizeType::Size2, {0.0f, 0.0f})),
                 ConfigurationError);
    kills.Dispose();
}

TEST_F(ParticleEffectsTest, StarsTintAViewsOwnUiParticlesAndPlayThePooledEffectElsewhere)
{
    scene.RegisterTemplate("Stars",
                           [](Platform::GameObject& root)
                           {
                               auto& ps = root.AddComponent<Platform::ParticleSystem>();
                               root.AddComponent<ParticleEffect>().Configure(ParticleEffectType::Stars, {&ps},
                                                                             0.0f);
                           });
    ParticleEffectsSettings settings({"Stars", ParticleEffectType::Stars});
    StarsParticleEffects stars(scene, pool, settings);
    stars.Initialize();
    auto& ui = scene.CreateObject("Canvas Stars").AddComponent<Platform::UiParticles>();
    const Platform::Color gold = Platform::Color::Hex(0xFFC83D);
    EventsBus::Instance()->Notify(EffectStarsEvent(&ui, &ui.GetTransform(), gold));
    EXPECT_EQ(ui.startColorB, gold);
    EXPECT_EQ(stars.RunningCount(), 0u) << "nothing drawn in the world under a canvas";

    EventsBus::Instance()->Notify(EffectStarsEvent(nullptr, parent, gold));
    ASSERT_EQ(stars.RunningCount(), 1u);
    ParticleEffect* effect = nullptr;
    // The loop keeps the last child's component, which is enough because the stars effect is the
    // only child of the shell object here. Its tint is read from startColorA, while the UI
    // particles above took theirs in startColorB.
    for (Platform::Transform* child : parent->Children())
        effect = child->GetGameObject().GetComponent<ParticleEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->ParticleSystem()->startColorA, gold);
    stars.Dispose();
}

} // namespace
} // namespace Veltmoor
