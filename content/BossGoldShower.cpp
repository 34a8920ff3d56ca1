/*
 * Puts one component in the scene whose injected Construct listens for a boss's death and hands
 * the place to GoldHolder::SpawnFakeGold.
 */
#include "content/BossGoldShower.h"

#include "game/economy/GoldHolder.h"
#include "game/enemies/BossAttack.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

void BossGoldShower::Build(Platform::Scene& scene)
{
    scene.CreateObject("Boss Gold Shower").AddComponent<BossGoldShower>();
}

void BossGoldShower::Construct(BossAttack& bossAttack, GoldHolder& goldHolder)
{
    // BossDead uses this pointer unchecked, so it is set before the connection is made.
    this->goldHolder = &goldHolder;
    bossDead = bossAttack.OnBossDead().Connect<&BossGoldShower::BossDead>(this);
}

void BossGoldShower::BossDead(Platform::Vector3 position)
{
    goldHolder->SpawnFakeGold(position);
}

} // namespace Veltmoor
