/*
 * Turns level and second-chance events into calls on the player and its idle tween. SetParts has
 * to run before Construct, which makes the connections. From then on the handlers are driven by
 * events alone and keep no state of their own.
 */
#include "game/player/PlayerObserver.h"

#include "game/level/Level.h"
#include "game/level/flow/SecondChance.h"
#include "game/player/Player.h"
#include "game/player/PlayerIdleTween.h"

namespace Veltmoor
{

void PlayerObserver::SetParts(Player& player, PlayerIdleTween& playerIdleTween)
{
    this->player = &player;
    this->playerIdleTween = &playerIdleTween;
}

void PlayerObserver::Construct(Level& level, SecondChance& secondChance)
{
    this->level = &level;
    this->secondChance = &secondChance;
    // Without both parts nothing is connected, which is why the handlers use the pointers
    // unchecked.
    if (!player || !playerIdleTween) return;
    player->SetEnabled(false);
    connections = {level.OnLevelStarted().Connect<&PlayerObserver::Play>(this),
                   level.OnBossPreparing().Connect<&PlayerObserver::Play>(this),
                   level.OnLevelEnded().Connect<&PlayerObserver::Idle>(this),
                   level.OnLevelReseted().Connect<&PlayerObserver::ResetPlayer>(this),
                   player->OnDead().Connect<&PlayerObserver::Dead>(this),
                   secondChance.OnSecondChanceGave().Connect<&PlayerObserver::Revive>(this),
                   secondChance.OnSecondChanceExpired().Connect<&PlayerObserver::Lose>(this)};
}

void PlayerObserver::Play()
{
    player->SetEnabled(true);
    playerIdleTween->SetEnabled(false);
}

void PlayerObserver::Idle()
{
    player->SetEnabled(false);
    playerIdleTween->SetEnabled(true);
}

void PlayerObserver::ResetPlayer()
{
    player->Reset();
}

// Only asks; the answer comes back as an event, through Revive or Lose.
void PlayerObserver::Dead()
{
    secondChance->TryGiveChance();
}

void PlayerObserver::Revive()
{
    player->Resurrect();
    // Enabled only after Resurrect, so the player does not start up while still dead.
    player->SetEnabled(true);
}

void PlayerObserver::Lose()
{
    level->LoseLevel();
}

} // namespace Veltmoor
