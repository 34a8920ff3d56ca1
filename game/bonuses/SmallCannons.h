#pragma once
// The owned small cannons: their saved count (one more per won level from minLevelForGet on and per
// bonus, up to the cap; none after a lost level), the cannons present in the scene orbiting the turret in
// depth, and the group's shot rhythm: one timer, advanced once per cannon per frame, and the cannons
// firing in turn, each waiting for its last shell to land.
#include "game/bonuses/SmallCannonsData.h"
#include "game/economy/boosters/ISmallCannons.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Injector.h"

#include <vector>

namespace Veltmoor
{

namespace Platform
{
class DataFolder;
}

class Level;
class SmallCannon;
class SmallCannonBonusEvent;
class SmallCannonsSettings;

class SmallCannons final : public Platform::Component, public ISmallCannons
{
public:
    struct Cannon
    {
        Platform::Handle<::Veltmoor::SmallCannon> SmallCannon;
        float LastZPosition = 0;
    };

    /// Editor reference: the transform the cannons orbit (the player's).
    void SetTargetPoint(Platform::Transform& point) { targetPoint = &point; }

    void OnInject(Platform::Injector& injector) override { injector.Call(this, &SmallCannons::Construct); }
    /// Loads the saved count and listens to the level and the bonus. Everything must outlive this.
    void Construct(Level& level, const SmallCannonsSettings& settings, Platform::DataFolder& folder);

    const SmallCannonsSettings* Settings() const { return settings; }
    const std::vector<Cannon>& Cannons() const { return cannons; }
    int CannonsCount() const { return data.CannonsCount; }
    /// At least the cap of cannons present in the scene.
    bool IsMaxCannons() const override;

    /// One more owned, up to the cap, and saved.
    void AddCannon();
    /// None owned: every cannon object goes and 0 is saved.
    void ClearCannons();
    /// A cannon the view has just made, placed last in the turn order.
    void Append(::Veltmoor::SmallCannon& cannon);
    /// The turn goes back to the first cannon.
    void InitializeShootingCannon();
    /// The group's shot step for one cannon's share of the frame (`deltaTime` seconds).
    void Shoot(float deltaTime);
    int ShootingCannonIndex() const { return shootingCannonIndex; }

    /// After a bonus has added its cannon to the count: the view makes it at once.
    Platform::Event<> OnCannonGranted;

    void Update() override;
    void OnDestroy() override;

private:
    void Bonus(const SmallCannonBonusEvent&);
    void EndLevel();
    void Save();

    const SmallCannonsSettings* settings = nullptr;
    Level* level = nullptr;
    Platform::DataFolder* folder = nullptr;
    Platform::Transform* targetPoint = nullptr;
    SmallCannonsData data;
    std::vector<Cannon> cannons;
    int shootingCannonIndex = 0;
    float shootTimer = 0;
    Platform::Connection rewarding, lost, bonus;
};

} // namespace Veltmoor
