/*
 * Creates the fixed objects of one scene load and ties them together, all within a single call to
 * Build. The order of its steps matters, because later builders take references that earlier ones
 * returned: the cannons need the player, and the level's end screens need the widgets, the play
 * elements and the black screen. Links whose second side is made late, such as the lose view's
 * pause tween, are set once both exist. The local helpers make the backdrop, the ground and the
 * audio objects and look up sound clips.
 */
#include "content/GameSceneObjects.h"

#include "content/ArenaObjects.h"
#include "content/BonusObjects.h"
#include "content/BossGoldShower.h"
#include "content/GoldObjects.h"
#include "content/PlayerObjects.h"
#include "content/ShootingObjects.h"
#include "content/WaveObjects.h"
#include "content/screens/AchievementDone.h"
#include "content/screens/BlackScreen.h"
#include "content/screens/BossAnnouncement.h"
#include "content/screens/LevelEnd.h"
#include "content/screens/MainScreen.h"
#include "content/screens/OfflineRevenue.h"
#include "content/screens/Pause.h"
#include "content/screens/PlayHud.h"
#include "content/screens/RoulettePanel.h"
#include "content/screens/SecondChance.h"
#include "content/screens/Settings.h"
#include "content/screens/SmallCannonReward.h"
#include "content/screens/StartArea.h"
#include "content/screens/Tutorial.h"
#include "content/templates/NiceWord.h"
#include "game/achievements/NiceWordsPool.h"
#include "game/bonuses/SmallCannonsRewardView.h"
#include "game/cosmetics/Backgrounds.h"
#include "game/economy/offline/OfflineTimer.h"
#include "game/level/flow/LevelProgressTween.h"
#include "game/level/flow/LevelStarterView.h"
#include "game/level/flow/LoseGameView.h"
#include "game/level/flow/PauseView.h"
#include "game/level/flow/PlayWinElementsTween.h"
#include "game/level/flow/ScoreCounterTween.h"
#include "game/player/Player.h"
#include "game/presentation/EnvironmentShaker.h"
#include "game/presentation/MainMenuTween.h"
#include "game/rewards/LeaveSaver.h"
#include "game/services/AudioManager.h"
#include "game/services/MobileNotificationsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

using namespace Platform;

namespace
{
// The portrait playfield at the reference aspect (9:16), in world units.
constexpr float halfWidth = 5.4f;
// Half of 19.2 units of height, against 10.8 of width: 10.8 / 19.2 = 0.5625, which is 9 / 16. The
// camera takes it as its orthographic size.
constexpr float halfHeight = 9.6f;
// Stands 2 units above the lower edge of the view at -9.6, just the height of the soil strip.
constexpr float groundTop = -7.6f;
// Praise words: one per kill, each on screen under a second.
constexpr int PooledNiceWords = 16;
constexpr int MaxPooledNiceWords = 24;

// The backdrop's two layers, filled by the current background skin at start.
GameObject& BuildBackdrop(Scene& scene)
{
    GameObject& backdrop = scene.CreateObject("Backdrop");
    const auto layer = [&](const char* name, int order) -> SpriteRenderer&
    {
        auto& sprite = scene.CreateObject(name, &backdrop).AddComponent<SpriteRenderer>();
        sprite.sortingLayer = SortingLayer::Background;
        sprite.orderInLayer = order;
        return sprite;
    };
    // Both share the Background layer, so the order alone puts Near in front of Far. The gap
    // leaves orders 1 to 9 free for something between them.
    SpriteRenderer& far = layer("Far", 0);
    SpriteRenderer& near = layer("Near", 10);
    backdrop.AddComponent<Skin::Backgrounds>().SetParts(far, near);
    return backdrop;
}

GameObject& BuildGround(Scene& scene)
{
    GameObject& ground = scene.CreateObject("Ground");
    // The object sits at the strip's centre, one unit below the surface. With a height of 2 the
    // soil reaches from -9.6 to -7.6, and its width of 11.0 goes 0.1 past the playfield on each
    // side.
    ground.GetTransform().SetPosition({0, groundTop - 1.0f, 0});
    auto& soil = ground.AddComponent<ShapeRenderer>();
    soil.size = {halfWidth * 2 + 0.2f, 2.0f};
    soil.sortingLayer = SortingLayer::Ground;
    soil.style = ShapeStyle::Filled(Color::Hex(0x3A2F4A));
    GameObject& edge = scene.CreateObject("GroundEdge", &ground);
    // Relative to the soil's centre: 0.94 plus half of 0.12 is 1.0, so the edge's upper side lies
    // flush with the ground's top.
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
    // The four players are passed by position, so they must stay in this order.
    audio.SetParts({&player("Sounds"), &player("Zombie Sounds"), &player("Shoot Sounds"), &player("Music")});
    root.AddComponent<MobileNotificationsManager>();
    return audio;
}

const AudioClip* Clip(Scene& scene, const char* name)
{
    // Gives nullptr both when the scene has no audio system and when no clip has that name, so
    // callers pass on a pointer that may be null. Contains is asked first, so Find runs only for a
    // name that is there.
    auto* audio = scene.GetSystem<AudioSystem>();
    return audio && audio->Clips().Contains(name) ? audio->Clips().Find(name) : nullptr;
}
} // namespace

void GameSceneObjects::Build(Scene& scene)
{
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<Camera>().orthographicSize = halfHeight;
    GameObject& backdrop = BuildBackdrop(scene);
    GameObject& ground = BuildGround(scene);
    // Heavy landings shake the far town, not the ground the turret stands on.
    scene.CreateObject("Environment Shaker")
        .AddComponent<EnvironmentShaker>()
        .SetTargets({{&backdrop.GetTransform()}});
    ArenaObjects::Build(scene);
    WaveObjects::Build(scene);
    BonusObjects::Build(scene);
    // Gets the same height the ground is drawn to, so the two cannot drift apart. BuildCannons and
    // the play elements below both need the result.
    GameObject& player = PlayerObjects::Build(scene, groundTop);
    // Before the cannons, whose view listens to it.
    SmallCannonsRewardView& cannonsReward = Screens::SmallCannonReward::Build(scene);
    BonusObjects::BuildCannons(scene, player);
    ShootingObjects::Build(scene);
    GoldObjects::Build(scene);

    const Screens::MainScreen::Widgets widgets = Screens::MainScreen::Build(scene);
    // A reference into widgets, which therefore has to stay alive to the end of Build.
    const Screens::PlayHud::Widgets& hud = widgets.hud;
    auto& playElements = scene.CreateObject("Play Elements").AddComponent<PlayWinElementsTween>();
    playElements.SetParts(player.GetTransform(), ground.GetTransform());
    LevelStarterView& starter = Screens::StartArea::Build(
        scene, {widgets.mainMenu}, {hud.levelProgress, hud.scoreCounter}, {widgets.upgrades});
    LevelBlackscreenView& blackScreen = Screens::BlackScreen::Build(scene);
    const Screens::LevelEnd::Views ends =
        Screens::LevelEnd::Build(scene, widgets, playElements, blackScreen, &cannonsReward);
    if (ends.win) Screens::RoulettePanel::Build(scene, *ends.win);
    Screens::AchievementDone::Build(scene, *ends.win, *ends.lose);
    auto& words = scene.CreateObject("Nice Words Pool").AddComponent<Achievements::NiceWordsPool>();
    // The limit is set before Initialize asks for the first 16 words.
    words.SetMaxPoolSize(MaxPooledNiceWords);
    words.Initialize(PooledNiceWords, Templates::NiceWord::Name);
    Screens::SecondChance::Build(scene, hud.levelProgress, hud.scoreCounter);
    AudioManager& audio = BuildAudio(scene);
    PauseTween& pauseTween = Screens::Pause::Build(scene);
    // Set here because the lose view is built before the pause screen that supplies the tween.
    if (ends.lose) ends.lose->SetPauseTween(&pauseTween);
    if (auto* view = scene.FindObjectOfType<PauseView>(true))
        view->SetSounds(Clip(scene, "pause"), Clip(scene, "resume"));
    Screens::Settings::Build(scene, *widgets.menuUpSection, audio,
                             {Clip(scene, "switch_on"), Clip(scene, "switch_off")});
    Screens::Tutorial::Build(scene, *widgets.upgrades, ends.win, Clip(scene, "hint"));
    Screens::BossAnnouncement::Build(scene);
    BossGoldShower::Build(scene);
    // The first touch after idling on the main screen brings the offer of pay for time away, not a level.
    OfflineTimer& offlineTimer = Screens::OfflineRevenue::Build(scene);
    // The timer is asked each time the starter calls this, not once now, so the answer follows the
    // idling as it goes on.
    starter.SetStartBlocked([&offlineTimer] { return offlineTimer.IsIdle(); });
    // Finds the component BuildAudio added, so this must stay below that call.
    if (auto* notifications = scene.FindObjectOfType<MobileNotificationsManager>(true))
        notifications->SetOfflineTimer(&offlineTimer);
    // The reward countdowns are saved when the app leaves, whatever screen is up.
    scene.CreateObject("Leave Saver").AddComponent<LeaveSaver>();
}

} // namespace Veltmoor
