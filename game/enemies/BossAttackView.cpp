/*
 * Pays the row's crystals on the boss's death, then ends the step at once or when the reward case
 * reports back.
 */
#include "game/enemies/BossAttackView.h"

#include "game/balance/RemoteLevelSettings.h"
#include "game/enemies/BossAttack.h"
#include "game/enemies/IBossRewardCase.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/AddingCurrencyEvent.h"

namespace Veltmoor
{

BossAttackView::BossAttackView(BossAttack& bossAttack) : bossAttack(bossAttack)
{
    bossDead = bossAttack.OnBossDead().Connect<&BossAttackView::Reward>(this);
}

void BossAttackView::Reward(Platform::Vector3)
{
    const RemoteLevelSettings* row = bossAttack.LevelRow();
    lastReward = row ? row->Crystals() : 0;
    if (EventsBus* bus = EventsBus::Instance(); bus && lastReward > 0)
        bus->Notify(AddingCurrencyEvent(CurrencyType::Crystals, lastReward));
    if (!rewardCase)
    {
        onEnded.Invoke();
        return;
    }
    // Connected before the call, so a case that reports at once is still heard. A reward of 0 is
    // shown too.
    caseShown = rewardCase->OnBossRewardShown().Connect<&BossAttackView::RewardShown>(this);
    rewardCase->ShowBossReward(lastReward);
}

void BossAttackView::RewardShown()
{
    // Cut first, so that a later report from the case cannot end this step twice.
    caseShown.Disconnect();
    onEnded.Invoke();
}

} // namespace Veltmoor
