#pragma once
// A scene wired to a physics world the way the frame loop wires them, plus a component that writes every
// contact callback into a shared log.
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <functional>
#include <string>
#include <vector>

namespace Veltmoor::Platform::Testing
{

using EventLog = std::vector<std::string>;

/// Logs "<self> hit <other>", "<self> enter <other>" and "<self> exit <other>"; optional hooks act on them.
class ContactProbe : public Component
{
public:
    explicit ContactProbe(EventLog& log) : log_(&log) {}

    void OnCollisionEnter(const Collision& c) override
    {
        log_->push_back(GetGameObject().Name() + " hit " + c.GetGameObject().Name());
        collisions.push_back(c);
        if (onCollision) onCollision(c);
    }
    void OnTriggerEnter(Collider& other) override
    {
        log_->push_back(GetGameObject().Name() + " enter " + other.GetGameObject().Name());
        if (onTrigger) onTrigger(other);
    }
    void OnTriggerExit(Collider& other) override
    {
        log_->push_back(GetGameObject().Name() + " exit " + other.GetGameObject().Name());
    }

    std::vector<Collision> collisions;
    std::function<void(const Collision&)> onCollision;
    std::function<void(Collider&)> onTrigger;

private:
    EventLog* log_;
};

enum class BodyKind
{
    Static, // a collider without a Rigidbody
    Dynamic,
    Kinematic
};

inline PhysicsSettings Weightless()
{
    PhysicsSettings s;
    s.gravity = {0.0f, 0.0f};
    return s;
}

struct PhysicsFixture
{
    Time time;
    PhysicsWorld world;
    Scene scene{time}; // declared after the world: objects leave the world before it goes
    EventLog log;

    explicit PhysicsFixture(const PhysicsSettings& settings = {}) : world(settings)
    {
        scene.SetSystem<PhysicsWorld>(&world);
        world.SetStepCallback(PhysicsWorld::StepCallback::Bind<&Scene::RunFixedUpdate>(&scene));
    }

    /// One frame in the frame loop's order; returns the physics steps it ran.
    int Frame(float dt = 1.0f / 60.0f)
    {
        time.BeginFrame(dt);
        const int steps = world.Simulate(time);
        scene.RunUpdate();
        scene.RunLateUpdate();
        scene.RunRoutines();
        scene.FlushEndOfFrame();
        return steps;
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    /// A box object with a probe; `layer` is set before the collider exists.
    GameObject& Box(const std::string& name, Vector2 position, Vector2 size, BodyKind kind,
                    bool trigger = false, int layer = 0)
    {
        GameObject& go = scene.CreateObject(name);
        go.SetLayer(layer);
        go.GetTransform().SetPosition({position.x, position.y, 0.0f});
        if (kind != BodyKind::Static) go.AddComponent<Rigidbody>().SetKinematic(kind == BodyKind::Kinematic);
        go.AddComponent<BoxCollider>(size).SetTrigger(trigger);
        go.AddComponent<ContactProbe>(log);
        return go;
    }
    /// Static ground whose top face is at y = 0.
    GameObject& Ground(int layer = 0)
    {
        return Box("ground", {0.0f, -0.5f}, {40.0f, 1.0f}, BodyKind::Static, false, layer);
    }

    static ContactProbe& Probe(GameObject& go) { return *go.GetComponent<ContactProbe>(); }
    static Rigidbody& Body(GameObject& go) { return *go.GetComponent<Rigidbody>(); }
    static Vector2 Pos(GameObject& go) { return go.GetTransform().Position().XY(); }
};

} // namespace Veltmoor::Platform::Testing
