/*
 * Builds the tree of objects the wave spawns from and the overlay with its title. Build marks a
 * parent with ZombieSpawnArea, hangs two edge objects under it and gives each a child point.
 * SpawnPoints later finds the marker and walks the same tree, so the two must agree on its shape:
 * area, edge, point.
 */
#include "content/WaveObjects.h"

#include "content/ZombieSpawnArea.h"

#include "game/enemies/ZombieAttackView.h"
#include "game/foundation/PlatformLock.h"
#include "game/services/TextLocalization.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiText.h"

namespace Veltmoor
{

using namespace Platform;

namespace
{
void BuildSpawnPoint(Scene& scene, GameObject& area, const char* name, Side side)
{
    // The parent is pinned to the screen edge at start; the point sits beyond it, whatever the aspect.
    GameObject& edge = scene.CreateObject(name, &area);
    edge.GetTransform().SetPosition({0, WaveObjects::SpawnHeight, 0});
    edge.AddComponent<PlatformLock>(side);
    GameObject& point = scene.CreateObject("Spawn Point", &edge);
    // Left gives -1 and right 1, so with SpawnBeyondEdge at 2 the point's local x is -2 or 2, away
    // from the screen on either side.
    const float outward = side == Side::Right ? 1.0f : -1.0f;
    point.GetTransform().SetLocalPosition({outward * WaveObjects::SpawnBeyondEdge, 0, 0});
}

void BuildLastZombieTitle(Scene& scene)
{
    UiFactory ui(scene);
    Canvas& canvas = ui.OverlayCanvas("Wave Overlay", 10);
    RectTransform& root = canvas.GetRectTransform();
    UiText& title = ui.Label(root, "Last Zombie Title", "", TextRole::Title);
    title.GetGameObject().AddComponent<TextLocalization>().SetId("last_zombie", title);
    title.SetFontSize(96);
    title.SetColor(Color::Hex(0xFF5A6E));
    title.SetShadow(Color::Hex(0x141A2E, 0.85f), {0, -6});
    RectTransform& rect = title.GetRectTransform();
    // The title rests at y 260 and the view set up below takes it to y 380, a rise of 120.
    rect.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 260}, {900, 140});
    // It rises to just under the score widget, never onto it.
    root.GetGameObject().AddComponent<ZombieAttackView>().Setup(rect, 0.25f, {0, 380}, 0.45f);
}
} // namespace

void WaveObjects::Build(Scene& scene)
{
    GameObject& area = scene.CreateObject("Zombie Spawns");
    area.AddComponent<ZombieSpawnArea>();
    BuildSpawnPoint(scene, area, "Zombie Spawn Left", Side::Left);
    BuildSpawnPoint(scene, area, "Zombie Spawn Right", Side::Right);
    BuildLastZombieTitle(scene);
}

ZombieSpawnPoints WaveObjects::SpawnPoints(const Scene& scene)
{
    std::vector<const Transform*> points;
    const auto* area = scene.FindObjectOfType<ZombieSpawnArea>(true);
    if (!area) return {};
    // Build creates the left edge first, which puts its point first in the list. An edge without a
    // child is passed over.
    for (const Transform* edge : area->GetTransform().Children())
        if (edge->ChildCount() > 0) points.push_back(&edge->GetChild(0));
    return ZombieSpawnPoints(std::move(points));
}

} // namespace Veltmoor
