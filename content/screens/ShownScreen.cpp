/*
 * Derives the current screen afresh on every call and stores nothing. Of asks the second chance
 * first, then the level's state, and looks into the scene only for Prepare, which two screens
 * share.
 */
#include "content/screens/ShownScreen.h"

#include "content/screens/StartArea.h"
#include "game/level/Level.h"
#include "game/level/flow/SecondChance.h"
#include "platform/di/Container.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Screens
{

Screen ShownScreen::Of(Platform::Scene& scene, Platform::Container& services)
{
    // Comes before the switch because an active offer decides the screen whatever state the level
    // is in.
    if (services.Resolve<SecondChance>().IsActive()) return Screen::SecondChance;
    switch (services.Resolve<Level>().LevelState())
    {
    case LevelState::Lose:
        return Screen::Lose;
    case LevelState::Win:
    case LevelState::Rewarding:
        return Screen::Win;
    case LevelState::Game:
        return Screen::Play;
    case LevelState::Prepare:
        break;
    }
    // A boss level waits in Prepare while its boss flies in; the start area is gone by then.
    const Platform::GameObject* touch = scene.FindByPath(StartArea::TouchPath);
    // A touch object that is absent or inactive, itself or through a parent, counts as Play.
    return touch && touch->ActiveInHierarchy() ? Screen::Start : Screen::Play;
}

std::string_view ShownScreen::Name(Screen screen)
{
    switch (screen)
    {
    case Screen::Start:
        return "start";
    case Screen::Play:
        return "play";
    case Screen::SecondChance:
        return "secondChance";
    case Screen::Win:
        return "win";
    case Screen::Lose:
        return "lose";
    }
    // Reached only by a value outside the enum.
    return "start";
}

} // namespace Veltmoor::Screens
