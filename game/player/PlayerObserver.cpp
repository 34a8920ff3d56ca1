#include "game/player/PlayerObserver.h"

#include "game/level/Level.h"
#include "game/player/Player.h"
#include "game/player/PlayerIdleTween.h"

namespace Veltmoor
{

void PlayerObserver::SetParts(Player& player, PlayerIdleTween& playerIdleTween)
{
    this->player = &player;
    this->playerIdleTween = &playerIdleTween;
}

void PlayerObserver::Construct(Level& level)
{
    this->level = &level;
    if (!player || !playerIdleTween) return;
    player->SetEnabled(false);
    connections = {level.OnLevelStarted().Connect<&PlayerObserver::Play>(this),
                   level.OnBossPreparing().Connect<&PlayerObserver::Play>(this),
                   level.OnLevelEnded().Connect<&PlayerObserver::Idle>(this),
                   level.OnLevelReseted().Connect<&PlayerObserver::ResetPlayer>(this),
                   player->OnDead().Connect<&PlayerObserver::Dead>(this)};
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

void PlayerObserver::Dead()
{
    // The second-chance offer goes between the death and the loss once it exists; its expiry loses then,
    // and a granted chance brings the player back alive and enabled.
    level->LoseLevel();
}

} // namespace Veltmoor
