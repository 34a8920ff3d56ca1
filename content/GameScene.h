#pragma once
// The game scene: its objects, its templates and screens, its singletons' home, and the installers that
// wire its services. It lives as long as the engine's scene runs and is torn down before the engine.
#include "content/BonusTally.h"
#include "game/foundation/PlatformServices.h"
#include "game/foundation/SceneContext.h"
#include "game/foundation/SingletonHome.h"
#include "platform/engine/Engine.h"

#include <filesystem>

namespace Veltmoor
{

namespace Platform
{
class DesktopRewardedAds;
class RewardedAds;
} // namespace Platform

class GameScene
{
public:
    /// `dataRoot` holds the shipped data (balance/ and settings/). With `ads`, the desktop stand-in's
    /// advertisement screen is built once over the game. Everything given must outlive this.
    GameScene(Platform::Engine& engine, PlatformServices services, std::filesystem::path dataRoot,
              Platform::DesktopRewardedAds* ads = nullptr);
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    /// Builds the scene and starts its services; throws a ConfigurationError (or a container error)
    /// naming what is missing.
    void Load();
    /// The composition root of the current load (its container changes with every scene reload).
    SceneContext& Context() { return context; }
    /// The bonus counts of the run so far, over every load.
    const BonusTally& Bonuses() const { return bonusTally; }

private:
    SceneContext::InstallerSet MakeInstallers(Platform::Scene& scene);

    Platform::Engine& engine;
    PlatformServices services;
    Platform::RewardedAds* ads;
    std::filesystem::path dataRoot;
    SingletonHome home;
    SceneContext context;
    BonusTally bonusTally{engine.GetScene(), context};
    Platform::Connection tick, lateTick; // end before the context goes
};

} // namespace Veltmoor
