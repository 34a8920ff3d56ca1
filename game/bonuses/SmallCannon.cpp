/*
 * Fires homing shells at random enemies and counts as busy until a shell is removed. Construct has
 * to run before Fire does anything. Each shell is listed with two connections: hiding leads
 * straight to RemoveShell, while a lost target leads to FindNewTarget, which gives the shell
 * another enemy or removes it. RemoveShell returns it to the pool and frees the cannon.
 */
#include "game/bonuses/SmallCannon.h"

#include "game/bonuses/SmallCannonsSettings.h"
#include "game/economy/Upgrades.h"
#include "game/enemies/BaseEnemy.h"
#include "game/enemies/HitableObjectsHolder.h"
#include "game/foundation/Pool.h"
#include "game/player/SmallCannonShell.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Veltmoor
{

void SmallCannon::SetParts(std::vector<Platform::SpriteRenderer*> sprites, Platform::Transform& muzzle)
{
    renderers = std::move(sprites);
    shootPoint = &muzzle;
}

void SmallCannon::Construct(const SmallCannonsSettings& cannonsSettings,
                            Platform::Factory<SmallCannonShell>& factory, Pool& pool,
                            Upgrades& playerUpgrades, HitableObjectsHolder& holder)
{
    settings = &cannonsSettings;
    shellFactory = &factory;
    shellPool = &pool;
    upgrades = &playerUpgrades;
    hitableObjectsHolder = &holder;
    shells.reserve(4);
}

void SmallCannon::Fire()
{
    if (!hitableObjectsHolder || !settings) return;
    BaseEnemy* enemy = hitableObjectsHolder->GetRandomEnemy();
    // Leaves isShooting false, so a cannon that found no enemy is not held busy by a shell that
    // was never fired.
    if (!enemy || !enemy->MainTransform()) return;
    SmallCannonShell* shell = shellPool->FromPool<SmallCannonShell>();
    if (!shell) shell = &shellFactory->Create();
    // Firepower is read at each shot, so an upgrade counts from the next shell on.
    shell->Initialize(settings->smallCannonShellSettings, *enemy->MainTransform(),
                      static_cast<float>(upgrades->Firepower()));
    // Without a muzzle the shell starts at the cannon's own position.
    shell->GetTransform().SetPositionAndAngle(shootPoint ? shootPoint->Position() : GetTransform().Position(),
                                              0.0f);
    shells.push_back({Platform::Handle<SmallCannonShell>(*shell),
                      shell->OnHid().Connect<&SmallCannon::RemoveShell>(this),
                      shell->OnTargetNotFound.Connect<&SmallCannon::FindNewTarget>(this)});
    isShooting = true;
}

void SmallCannon::FixedUpdate()
{
    // Walked from the end, so that an entry removed while its shell moves does not shift those
    // still to be visited.
    for (std::size_t i = shells.size(); i-- > 0;)
        if (SmallCannonShell* shell = shells[i].shell.Get()) shell->Move();
}

// The cannon stays busy while its shell changes targets; only the branch without an enemy frees
// it.
void SmallCannon::FindNewTarget(SmallCannonShell& shell)
{
    BaseEnemy* enemy = hitableObjectsHolder ? hitableObjectsHolder->GetRandomEnemy() : nullptr;
    if (enemy && enemy->MainTransform())
        shell.SetTarget(*enemy->MainTransform());
    else
        RemoveShell(shell);
}

void SmallCannon::RemoveShell(Shell& shell)
{
    const auto it = std::find_if(shells.begin(), shells.end(),
                                 [&shell](const Entry& e) { return e.shell.Get() == &shell; });
    if (it != shells.end()) shells.erase(it);
    if (shellPool) shellPool->ToPool(shell);
    // One flag serves the whole cannon, not each shell. That is enough because SmallCannons::Shoot
    // fires a cannon only when this is false.
    isShooting = false;
}

void SmallCannon::OnDestroy()
{
    // Shells still in flight finish as any other: they go back to the pool and nobody listens.
    shells.clear();
}

} // namespace Veltmoor
