#pragma once
// Ties the player to the level: the turret steers and can be hit only while a level is played, and
// sways on its own in between. Its death asks the second chance, whose expiry loses the level and whose
// grant brings the turret back.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <array>

namespace Veltmoor
{

class Level;
class Player;
class PlayerIdleTween;
class SecondChance;

class PlayerObserver final : public Platform::Component
{
public:
    /// Editor references, set before injection; they live on the player's object with this.
    void SetParts(Player& player, PlayerIdleTween& playerIdleTween);

    /// Injection method: disables the player until a level starts and follows `level` and
    /// `secondChance`, which must outlive this component.
    void Construct(Level& level, SecondChance& secondChance);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &PlayerObserver::Construct); }

private:
    void Play();
    void Idle();
    void ResetPlayer();
    void Dead();
    void Revive();
    void Lose();

    Player* player = nullptr;
    PlayerIdleTween* playerIdleTween = nullptr;
    Level* level = nullptr;
    SecondChance* secondChance = nullptr;
    std::array<Platform::Connection, 7> connections;
};

} // namespace Veltmoor
