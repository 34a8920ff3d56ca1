#include "content/GameSceneObjects.h"

#include "content/ArenaObjects.h"
#include "content/BossGoldShower.h"
#include "content/GoldObjects.h"
#include "content/PlayerObjects.h"
#include "content/ShootingObjects.h"
#include "content/WaveObjects.h"
#include "content/screens/BlackScreen.h"
#include "content/screens/BossAnnouncement.h"
#include "content/screens/LevelEnd.h"
#include "content/screens/MainScreen.h"
#include "content/screens/Pause.h"
#include "content/screens/PlayHud.h"
#include "content/screens/SecondChance.h"
#include "content/screens/Settings.h"
#include "content/screens/StartArea.h"
#include "content/screens/Tutorial.h"
#include "game/level/flow/LevelProgressTween.h"
#include "game/level/flow/LoseGameView.h"
#include "game/level/flow/PauseView.h"
#include "game/level/flow/PlayWinElementsTween.h"
#include "game/level/flow/ScoreCounterTween.h"
#include "game/presentation/MainMenuTween.h"
#include "game/services/AudioManager.h"
#include "game/services/MobileNotificationsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

using namespace Platform;

namespace
{
// The portrait playfield at the reference aspect (9:16), in world units.
constexpr float halfWidth = 5.4f;
constexpr float halfHeight = 9.6f;
constexpr float groundTop = -7.6f;

ShapeRenderer& Shape(Scene& scene, const char* name, GameObject& parent, ShapeKind kind, Vector2 size,
                     Vector2 at, int order, ShapeStyle style)
{
    GameObject& go = scene.CreateObject(name, &parent);
    go.GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto& shape = go.AddComponent<ShapeRenderer>();
    shape.shape = kind;
    shape.size = size;
    shape.sortingLayer = SortingLayer::Background;
    shape.orderInLayer = order;
    shape.style = style;
    return shape;
}

void BuildSky(Scene& scene, GameObject& backdrop)
{
    Shape(scene, "Sky", backdrop, ShapeKind::Rectangle, {halfWidth * 2, halfHeight * 2}, {0, 0}, 0,
          ShapeStyle::Gradient(Color::Hex(0x141A2E), Color::Hex(0x27305A)));
    // Fixed places, so every run (and every screenshot) shows the same sky.
    const struct
    {
        float x, y, size, alpha;
    } stars[] = {{-4.3f, 8.7f, 0.07f, 0.7f}, {-2.6f, 7.9f, 0.05f, 0.5f},  {-0.8f, 8.9f, 0.06f, 0.6f},
                 {1.1f, 8.2f, 0.05f, 0.45f}, {2.4f, 9.1f, 0.07f, 0.65f},  {4.6f, 8.0f, 0.05f, 0.5f},
                 {-3.7f, 5.9f, 0.05f, 0.4f}, {-1.6f, 6.4f, 0.07f, 0.55f}, {0.5f, 5.6f, 0.05f, 0.35f},
                 {4.5f, 5.2f, 0.06f, 0.5f},  {-4.8f, 3.6f, 0.05f, 0.3f},  {-2.2f, 2.8f, 0.06f, 0.35f},
                 {1.6f, 3.1f, 0.05f, 0.3f},  {3.9f, 2.2f, 0.05f, 0.25f},  {-0.4f, 1.2f, 0.05f, 0.2f}};
    for (const auto& s : stars)
        Shape(scene, "Star", backdrop, ShapeKind::Ellipse, {s.size, s.size}, {s.x, s.y}, 1,
              ShapeStyle::Filled(Color::Hex(0xFFF6D5, s.alpha)));
    ShapeStyle halo = ShapeStyle::Filled(Color::Hex(0xFFF6D5, 0.10f));
    halo.softness = 40;
    Shape(scene, "MoonHalo", backdrop, ShapeKind::Ellipse, {2.6f, 2.6f}, {3.3f, 4.4f}, 2, halo);
    Shape(scene, "Moon", backdrop, ShapeKind::Ellipse, {1.2f, 1.2f}, {3.3f, 4.4f}, 3,
          ShapeStyle::Gradient(Color::Hex(0xFFF6D5), Color::Hex(0xE8D9A8)));
}

void BuildSkyline(Scene& scene, GameObject& backdrop)
{
    const Color silhouette = Color::Hex(0x1D2444);
    const struct
    {
        float x, w, h;
        bool roof; // a pitched roof on top of the block
    } houses[] = {{-4.6f, 1.4f, 3.2f, false}, {-3.0f, 1.8f, 2.2f, true}, {-1.2f, 1.2f, 4.1f, false},
                  {0.4f, 2.0f, 2.8f, true},   {2.2f, 1.3f, 3.6f, false}, {3.8f, 1.9f, 2.4f, true},
                  {5.0f, 1.0f, 3.0f, false}};
    // A few windows still lit in the ruins: dim, so the actors in front stay the brightest things.
    const struct
    {
        int house;
        float dx, dy;
    } windows[] = {{0, -0.3f, 2.3f}, {2, 0.25f, 3.2f}, {2, -0.25f, 1.6f}, {3, 0.5f, 1.4f},
                   {4, -0.2f, 2.6f}, {5, 0.4f, 1.2f},  {6, 0.1f, 2.0f}};
    int order = 10;
    for (const auto& h : houses)
    {
        Shape(scene, "House", backdrop, ShapeKind::Rectangle, {h.w, h.h}, {h.x, groundTop + h.h * 0.5f},
              order, ShapeStyle::Filled(silhouette));
        if (h.roof)
        {
            auto& roof = Shape(scene, "Roof", backdrop, ShapeKind::Polygon, {h.w, 0.8f},
                               {h.x, groundTop + h.h - 0.03f}, order, ShapeStyle::Filled(silhouette));
            roof.points = {{-h.w * 0.5f, 0}, {h.w * 0.5f, 0}, {0, 0.8f}};
        }
        ++order;
    }
    for (const auto& w : windows)
    {
        const auto& h = houses[w.house];
        Shape(scene, "Window", backdrop, ShapeKind::Rectangle, {0.22f, 0.3f}, {h.x + w.dx, groundTop + w.dy},
              20, ShapeStyle::Filled(Color::Hex(0xF2C14E, 0.35f)));
    }
}

GameObject& BuildGround(Scene& scene)
{
    GameObject& ground = scene.CreateObject("Ground");
    ground.GetTransform().SetPosition({0, groundTop - 1.0f, 0});
    auto& soil = ground.AddComponent<ShapeRenderer>();
    soil.size = {halfWidth * 2 + 0.2f, 2.0f};
    soil.sortingLayer = SortingLayer::Ground;
    soil.style = ShapeStyle::Filled(Color::Hex(0x3A2F4A));
    GameObject& edge = scene.CreateObject("GroundEdge", &ground);
    edge.GetTransform().SetLocalPosition({0, 0.94f, 0});
    auto& top = edge.AddComponent<ShapeRenderer>();
    top.size = {halfWidth * 2 + 0.2f, 0.12f};
    top.sortingLayer = SortingLayer::Ground;
    top.orderInLayer = 1;
    top.style = ShapeStyle::Filled(Color::Hex(0x5B4B72));
    return ground;
}

// The sound of the scene: the players every sound goes through, and the return notifications, which
// follow the app's going to the background.
AudioManager& BuildAudio(Scene& scene)
{
    GameObject& root = scene.CreateObject("Audio");
    auto player = [&](const char* name) -> AudioSource&
    { return scene.CreateObject(name, &root).AddComponent<AudioSource>(); };
    AudioManager& audio = root.AddComponent<AudioManager>();
    audio.SetParts({&player("Sounds"), &player("Zombie Sounds"), &player("Shoot Sounds"), &player("Music")});
    root.AddComponent<MobileNotificationsManager>();
    return audio;
}

const AudioClip* Clip(Scene& scene, const char* name)
{
    auto* audio = scene.GetSystem<AudioSystem>();
    return audio && audio->Clips().Contains(name) ? audio->Clips().Find(name) : nullptr;
}
} // namespace

void GameSceneObjects::Build(Scene& scene)
{
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<Camera>().orthographicSize = halfHeight;
    GameObject& backdrop = scene.CreateObject("Backdrop");
    BuildSky(scene, backdrop);
    BuildSkyline(scene, backdrop);
    GameObject& ground = BuildGround(scene);
    ArenaObjects::Build(scene);
    WaveObjects::Build(scene);
    GameObject& player = PlayerObjects::Build(scene, groundTop);
    ShootingObjects::Build(scene);
    GoldObjects::Build(scene);

    const Screens::MainScreen::Widgets widgets = Screens::MainScreen::Build(scene);
    const Screens::PlayHud::Widgets& hud = widgets.hud;
    auto& playElements = scene.CreateObject("Play Elements").AddComponent<PlayWinElementsTween>();
    playElements.SetParts(player.GetTransform(), ground.GetTransform());
    Screens::StartArea::Build(scene, {widgets.mainMenu}, {hud.levelProgress, hud.scoreCounter},
                              {widgets.upgrades});
    LevelBlackscreenView& blackScreen = Screens::BlackScreen::Build(scene);
    const Screens::LevelEnd::Views end = Screens::LevelEnd::Build(scene, widgets, playElements, blackScreen);
    Screens::SecondChance::Build(scene, hud.levelProgress, hud.scoreCounter);
    AudioManager& audio = BuildAudio(scene);
    PauseTween& pauseTween = Screens::Pause::Build(scene);
    if (end.lose) end.lose->SetPauseTween(&pauseTween);
    if (auto* view = scene.FindObjectOfType<PauseView>(true))
        view->SetSounds(Clip(scene, "pause"), Clip(scene, "resume"));
    Screens::Settings::Build(scene, *widgets.menuUpSection, audio,
                             {Clip(scene, "switch_on"), Clip(scene, "switch_off")});
    Screens::Tutorial::Build(scene, *widgets.upgrades, end.win, Clip(scene, "hint"));
    Screens::BossAnnouncement::Build(scene);
    BossGoldShower::Build(scene);
}

} // namespace Veltmoor
