#pragma once
// TEMPORARY GLUE, replaced by the level screens: brings the play HUD in and the main menu out when a
// level (or its boss) starts, and the other way round when the level is reset. A won level restarts the
// scene, which builds both in their start-area places.
#include "platform/core/Connection.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

class Level;
class LevelProgressTween;
class MainMenuTween;
class ScoreCounterTween;

namespace Platform
{
class RectTransform;
class Scene;
} // namespace Platform

class PlayWidgetsGlue final : public Platform::Component
{
public:
    struct Parts
    {
        MainMenuTween* mainMenu = nullptr;
        LevelProgressTween* levelProgress = nullptr;
        ScoreCounterTween* scoreCounter = nullptr;
        Platform::RectTransform* scoreRect = nullptr;
        /// Where the score waits while no level is played.
        Platform::Vector2 scoreParked;
    };
    /// Adds the object that carries it to the scene being built; the widgets must outlive it.
    static void Build(Platform::Scene& scene, const Parts& parts);

    /// Injection method: the level, which must outlive this component.
    void Construct(Level& level);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &PlayWidgetsGlue::Construct); }

    void Start() override { Park(); }

private:
    void Play();
    void Park();
    void Reseted();

    Parts parts;
    Platform::Connection started, bossPreparing, reseted;
};

} // namespace Veltmoor
