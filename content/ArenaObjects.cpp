/*
 * Creates the arena's objects in a scene, each pairing a box collider with the component that
 * works on it. Two local helpers make the trigger boxes and the walls; the ground and the
 * health-bar canvas are put together in Build itself. No box gets a size here: each component
 * receives its collider by reference instead. FindGroundBox later locates the ground by component
 * type, so it does not depend on the object's name.
 */
#include "content/ArenaObjects.h"

#include "content/physics/PhysicsLayers.h"
#include "content/templates/GroundDust.h"
#include "content/templates/HealthBar.h"
#include "game/enemies/AppearZombieAudio.h"
#include "game/enemies/BounceWall.h"
#include "game/enemies/Ground.h"
#include "game/enemies/HealthBarsHolder.h"
#include "game/enemies/RagdollActivator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Veltmoor
{

using namespace Platform;

namespace
{
// Returns the collider rather than the object, because callers need both: the object through
// GetGameObject(), and the box as an argument for the component they add.
BoxCollider& Trigger(Scene& scene, const char* name)
{
    GameObject& go = scene.CreateObject(name);
    go.SetLayer(PhysicsLayers::Edges);
    auto& box = go.AddComponent<BoxCollider>();
    box.SetTrigger(true);
    return box;
}

// W must be constructible from the side, the box and the extra size. The wave bench looks the
// walls up by name and reads the BoxCollider from the same object, skipping a name it cannot find,
// so a rename would silently drop that wall there.
template <typename W>
void AddWall(Scene& scene, const char* name, Side side, int layer, Vector3 maximize = {})
{
    GameObject& go = scene.CreateObject(name);
    go.SetLayer(layer);
    auto& box = go.AddComponent<BoxCollider>();
    box.SetFriction(0.3f);
    go.AddComponent<W>(side, box, maximize);
}
} // namespace

void ArenaObjects::Build(Scene& scene)
{
    for (const Side side : {Side::Left, Side::Right})
    {
        const bool left = side == Side::Left;
        BoxCollider& activator = Trigger(scene, left ? "LeftRagdollActivator" : "RightRagdollActivator");
        activator.GetGameObject().AddComponent<RagdollActivator>(side, activator);
        BoxCollider& audio = Trigger(scene, left ? "LeftAppearZombieAudio" : "RightAppearZombieAudio");
        audio.GetGameObject().AddComponent<AppearZombieAudio>(side, audio);
    }

    GameObject& ground = scene.CreateObject(GroundName);
    // The collider sits on a child, so GetComponent on the ground object itself does not give the
    // box; Ground keeps the link to it.
    GameObject& groundBox = scene.CreateObject("GroundBox", &ground);
    groundBox.SetLayer(PhysicsLayers::Arena);
    auto& box = groundBox.AddComponent<BoxCollider>();
    box.SetFriction(0.8f);
    ground.AddComponent<Ground>(box, Templates::GroundDust::Name);

    // The side walls reach well above the screen so a high throw cannot sail over them, and the top wall
    // is wide enough to close the corners.
    AddWall<BounceWall>(scene, "LeftWall", Side::Left, PhysicsLayers::SideWalls, {0.0f, 8.0f, 0.0f});
    AddWall<BounceWall>(scene, "RightWall", Side::Right, PhysicsLayers::SideWalls, {0.0f, 8.0f, 0.0f});
    AddWall<Wall>(scene, "TopWall", Side::Up, PhysicsLayers::Arena, {4.0f, 0.0f, 0.0f});

    GameObject& canvasObject = scene.CreateObject("HealthBarsCanvas");
    RectTransform::Of(canvasObject);
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.SetMode(CanvasMode::WorldSpace);
    canvas.SetCamera(scene.FindObjectOfType<Camera>(true));
    canvas.SetWorldSorting(SortingLayer::WorldUi, 0);
    canvas.GetRectTransform().SetSizeDelta({100, 100});
    // Size times scale gives the extent in world units: 100 * CanvasScale on each side.
    canvas.GetRectTransform().SetLocalScale(
        {Templates::HealthBar::CanvasScale, Templates::HealthBar::CanvasScale});
    canvasObject.AddComponent<HealthBarsHolder>().SetCanvas(canvas);
}

BoxCollider* ArenaObjects::FindGroundBox(const Scene& scene)
{
    Ground* ground = scene.FindObjectOfType<Ground>(true);
    return ground ? &ground->Box() : nullptr;
}

} // namespace Veltmoor
