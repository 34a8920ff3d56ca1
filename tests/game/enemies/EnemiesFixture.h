/*
 * Builds a small game world in which enemy tests can run frame by frame without a window. The
 * fixture's constructor joins scene, physics world and injector, sets up the collision layers and
 * registers the zombie template; MakeZombie then instantiates that template and tunes it with the
 * shared type data. Tests move the world on by calling Frame, which carries physics, updates,
 * routines and the end-of-frame flush in a fixed order. Components find their dependencies through
 * the injector, so anything they ask for has to be lent before they ask.
 */
#pragma once
// A headless scene with real physics for the enemies: a test injector standing in for the container, a
// small two-bone zombie template built like the game's, and the arena pieces on request.
#include "game/enemies/AppearZombieTrigger.h"
#include "game/enemies/ArenaSettings.h"
#include "game/enemies/Ragdoll.h"
#include "game/enemies/RagdollSettings.h"
#include "game/enemies/RagdollZone.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombieTypeData.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/GameCameraData.h"
#include "game/foundation/RandomSource.h"
#include "game/foundation/SingletonHome.h"
#include "platform/core/TypeId.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RevoluteJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Injector.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <string>
#include <unordered_map>

namespace Veltmoor::Testing
{

/// Integers at the bottom of their range, floats in the middle of theirs: every push is known exactly.
class MiddleRandom final : public RandomSource
{
public:
    int Range(int minInclusive, int) override { return minInclusive; }
    // Range(2, 3) gives 2.5, while a range symmetrical about zero such as (-1, 1) gives exactly 0.
    float Range(float min, float max) override { return (min + max) * 0.5f; }
};

/// Resolves the types a test lends it, whoever asks.
class TestInjector final : public Platform::Injector
{
public:
    // The key is the type T as written at the call, and the pointer is stored as void*, so a
    // lender must name the type that will be asked for. Lending the same type again replaces the
    // earlier object, which is how a test swaps in its own random source. The object is not owned
    // and has to outlive its use.
    template <typename T> void Lend(T& object) { objects[Platform::TypeIdOf<T>()] = &object; }
    void* TryResolve(Platform::TypeId type, Platform::TypeId) override
    {
        const auto it = objects.find(type);
        return it == objects.end() ? nullptr : it->second;
    }
    std::string NameOf(Platform::TypeId) const override { return "a type the test did not lend"; }

private:
    std::unordered_map<Platform::TypeId, void*> objects;
};

// The layers of the game's matrix that these tests need.
inline constexpr int WalkingLayer = 8, ArenaLayer = 10, WallsLayer = 11, InPlayLayer = 12, EdgesLayer = 16,
                     MarkersLayer = 17;

struct EnemiesFixture
{
    // Declaration order matters here: the scene is constructed from the time and the home from the
    // scene. Destruction runs backwards, so the physics world is still alive while the scene goes
    // down.
    Platform::Time time;
    Platform::PhysicsWorld world;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    TestInjector injector;
    MiddleRandom random;
    GameCameraData camera{nullptr, 5.4f, 9.6f};
    RagdollSettings ragdollSettings{0.001f, {2.0f, 3.0f}, {1.0f, 2.0f}, {-1.0f, 1.0f}, {8.0f, 10.0f}};
    ArenaSettings arena;
    ZombieTypeData typeData;

    EnemiesFixture()
    {
        scene.SetSystem<Platform::PhysicsWorld>(&world);
        // Fixed updates are handed to the world as its step callback, which is why Frame calls
        // Simulate but has no RunFixedUpdate of its own.
        world.SetStepCallback(
            Platform::PhysicsWorld::StepCallback::Bind<&Platform::Scene::RunFixedUpdate>(&scene));
        // The loops switch off all 36 ordered pairs, a layer with itself included, so the pairs
        // enabled below are the only ones left among these layers. Enabling a pair before the
        // loops would have no effect.
        const int game[] = {WalkingLayer, ArenaLayer, WallsLayer, InPlayLayer, EdgesLayer, MarkersLayer};
        for (int a : game)
            for (int b : game)
                world.SetLayersCollide(a, b, false);
        world.SetLayersCollide(WalkingLayer, ArenaLayer, true);
        world.SetLayersCollide(InPlayLayer, ArenaLayer, true);
        world.SetLayersCollide(InPlayLayer, WallsLayer, true);
        world.SetLayersCollide(EdgesLayer, MarkersLayer, true);
        arena.SetActivator(InPlayLayer, {3.0f, 6.0f, 0.0f});
        arena.SetRepeatedHitTime(0.5f);
        arena.SetMinDistanceToGround(1.5f);
        // The base type is spelled out because deduction would file the object under MiddleRandom,
        // and a lookup for RandomSource would then find nothing.
        injector.Lend<RandomSource>(random);
        injector.Lend(ragdollSettings);
        injector.Lend(arena);
        injector.Lend(camera);
        scene.SetInjector(&injector);
        ZombieSettings settings;
        settings.SetEnemy(1.5f, 0.1f, 0.2f, Platform::Color(1, 1, 1, 1));
        settings.SetStartRotation({0.0f, 0.0f, -10.0f});
        // The size is given both here and in the type data below; the two have to agree, as they
        // do in the shipped table.
        settings.SetSizeType(ZombieSizeType::Size2);
        typeData = ZombieTypeData(ZombieSizeType::Size2, {1.0f, 1.0f, 1.0f}, settings, Platform::NoTexture);
        scene.RegisterTemplate("TestZombie", &BuildZombie);
        // The bus is asked for here because this base is constructed before any member of a
        // derived fixture.
        EventsBus::Instance();
    }

    /// One frame in the frame loop's order.
    void Frame(float dt = 1.0f / 60.0f)
    {
        // The clock moves first since the simulation reads it, and the flush comes last so that
        // objects destroyed during the frame stay readable until its end.
        time.BeginFrame(dt);
        world.Simulate(time);
        scene.RunUpdate();
        scene.RunLateUpdate();
        scene.RunRoutines();
        scene.FlushEndOfFrame();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    /// A zombie of the test template at `position`, tuned by `typeData`.
    Zombie& MakeZombie(Platform::Vector2 position = {})
    {
        Platform::GameObject& go = scene.Instantiate("TestZombie");
        go.GetTransform().SetPosition({position, 0.0f});
        Zombie& zombie = *go.GetComponent<Zombie>();
        zombie.InitializeSettings(typeData);
        return zombie;
    }

    /// Two bones (pelvis and torso) on a hinge, kinematic "Dead Zone" bodies on the walking layer, a sprite
    /// on each, and the ragdoll zone and appear marker on the pelvis.
    static void BuildZombie(Platform::GameObject& root)
    {
        Platform::Scene& scene = root.GetScene();
        auto& zombie = root.AddComponent<Zombie>();
        auto& ragdoll = root.AddComponent<Ragdoll>();
        Platform::Rigidbody* bodies[2];
        std::vector<Platform::Renderer*> renderers;
        Platform::GameObject* bones[2];
        const char* names[] = {"Pelvis", "Torso"};
        for (int i = 0; i < 2; ++i)
        {
            Platform::GameObject& bone = scene.CreateObject(names[i], &root);
            // The pelvis sits at height 0 and the torso at 0.35, both directly under the root.
            // With boxes 0.3 high they span -0.15 to 0.15 and 0.20 to 0.50, leaving a gap of 0.05.
            bone.GetTransform().SetLocalPosition({0.0f, 0.35f * static_cast<float>(i), 0.0f});
            bone.SetTag("Dead Zone");
            bone.SetLayer(WalkingLayer);
            bodies[i] = &bone.AddComponent<Platform::Rigidbody>();
            bodies[i]->SetKinematic(true);
            bone.AddComponent<Platform::BoxCollider>(Platform::Vector2{0.3f, 0.3f});
            auto& sprite = bone.AddComponent<Platform::SpriteRenderer>();
            sprite.material.emission = Platform::Color(0.1f, 0.2f, 0.3f, 1.0f);
            renderers.push_back(&sprite);
            bones[i] = &bone;
        }
        auto& joint = bones[1]->AddComponent<Platform::RevoluteJoint>();
        joint.SetConnectedBody(bodies[0]);
        // In the root's space the hinge lies at 0.35 - 0.17 = 0.18, inside the gap between the two
        // boxes.
        joint.SetAnchor({0.0f, -0.17f});
        joint.SetLimits(-30.0f, 30.0f);
        joint.SetUseLimits(true);
        // The pelvis is passed as the first argument and again as the first of the list. The push
        // tests rely on this list order when they match scripted draws to bodies.
        ragdoll.SetBodies(*bodies[0], {bodies[0], bodies[1]});
        zombie.SetParts(ragdoll, bones[0]->GetTransform(), renderers);
        // Both markers are children of the pelvis, so they follow it wherever the body goes. Their
        // layer meets only the edges layer among those set up in the constructor.
        Platform::GameObject& zone = scene.CreateObject("RagdollZone", bones[0]);
        zone.SetLayer(MarkersLayer);
        zone.AddComponent<Platform::BoxCollider>(Platform::Vector2{0.3f, 0.3f}).SetTrigger(true);
        zone.AddComponent<RagdollZone>(ragdoll);
        Platform::GameObject& appear = scene.CreateObject("AppearZombieTrigger", bones[0]);
        appear.SetLayer(MarkersLayer);
        appear.AddComponent<Platform::BoxCollider>(Platform::Vector2{0.3f, 0.3f}).SetTrigger(true);
        appear.AddComponent<AppearZombieTrigger>();
    }
};

} // namespace Veltmoor::Testing
