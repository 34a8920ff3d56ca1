/*
 * Start launches one endless routine, which spawns a body and then waits `interval` seconds before
 * the next. SpawnOne rolls the size, colour, shape and motion, then hands the body to the scene
 * for delayed destruction. That keeps the crowd bounded: at the default settings, 7 s of life and
 * a drop per 0.45 s leave about 15 shapes alive.
 */
#include "content/demo/DemoRain.h"

#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Demo
{

using namespace Platform;

namespace
{
constexpr Color zombieSkins[] = {Color::Hex(0x8BD66B), Color::Hex(0x5FBF8F), Color::Hex(0x4FA3B8), Color::Hex(0x8A79D6)};
}

void DemoRain::Start() { StartRoutine(Drop()); }

void DemoRain::SpawnOne()
{
    Random& random = *GetScene().GetSystem<Random>();
    Scene::ConstructionScope scope(GetScene()); // wake the parts together, body before colliders
    GameObject& body = GetScene().CreateObject("DemoBody");
    auto& rb = body.AddComponent<Rigidbody>();
    rb.SetVelocity({random.Range(-1.5f, 1.5f), 0});
    rb.SetAngularVelocity(random.Range(-120.0f, 120.0f));
    // High enough to start out of sight: the largest box, tilted 30 degrees, reaches about 0.89
    // below its centre, so to 9.61 with the view ending at 9.6.
    body.GetTransform().SetPosition({random.Range(-4.2f, 4.2f), 10.5f, 0});
    body.GetTransform().SetLocalEulerAngles({0, 0, random.Range(-30.0f, 30.0f)});
    // The integer Range must leave out its upper end, as the last colour has index 3.
    const Color skin = zombieSkins[random.Range(0, 4)];
    auto& shape = body.AddComponent<ShapeRenderer>();
    shape.sortingLayer = SortingLayer::Actors;
    shape.style = ShapeStyle::Outlined(skin, skin.Shade(0.6f), 0.06f);
    shape.style.gradient = true;
    shape.style.fillBottom = skin.Shade(0.8f);
    const float size = random.Range(0.5f, 1.1f);
    if (random.Chance(0.5f))
    {
        shape.shape = ShapeKind::Ellipse;
        shape.size = {size, size};
        // The radius is half the drawn width, so the outline and the contact edge agree.
        body.AddComponent<CircleCollider>(size * 0.5f).SetRestitution(0.45f);
    }
    else
    {
        shape.shape = ShapeKind::RoundedRectangle;
        shape.size = {size, size * 1.3f};
        shape.cornerRadius = size * 0.18f;
        body.AddComponent<BoxCollider>(shape.size).SetRestitution(0.3f);
    }
    GetScene().Destroy(body, lifetime);
}

Routine DemoRain::Drop()
{
    for (;;)
    {
        SpawnOne();
        co_await WaitSeconds{interval};
    }
}

} // namespace Veltmoor::Demo
