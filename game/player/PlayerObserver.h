#pragma once
// Ties the player to the level: the turret steers and can be hit only while a level is played, and
// sways on its own in between; its death loses the level.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <array>

namespace Veltmoor
{

class Level;
class Player;
class PlayerIdleTween;

class PlayerObserver final : public Platform::Component
{
public:
    /// Editor references, set before injection; they live on the player's object with this.
    void SetParts(Player& player, PlayerIdleTween& playerIdleTween);

    /// Injection method: disables the player until a level starts and follows `level`, which must
    /// outlive this component.
    void Construct(Level& level);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &PlayerObserver::Construct); }

private:
    void Play();
    void Idle();
    void ResetPlayer();
    void Dead();

    Player* player = nullptr;
    PlayerIdleTween* playerIdleTween = nullptr;
    Level* level = nullptr;
    std::array<Platform::Connection, 5> connections;
};

} // namespace Veltmoor
