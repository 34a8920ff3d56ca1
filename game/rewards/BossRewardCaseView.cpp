/*
 * Spawns a reward case from its template, gives it the crystal amount once it opens and destroys
 * it once it ends. onBossRewardShown then tells the waiting side to go on; a template without the
 * case component raises it at once.
 */
#include "game/rewards/BossRewardCaseView.h"

#include "game/enemies/BossAttackView.h"
#include "game/rewards/CommonRewardCaseView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

namespace Veltmoor
{

void BossRewardCaseView::Construct(BossAttackView& view)
{
    bossAttackView = &view;
    bossAttackView->SetRewardCase(this);
}

void BossRewardCaseView::OnDestroy()
{
    // The reward step is a service of the same scene load, gone with it: nothing to hand back.
    for (Platform::Connection& c : caseConnections)
        c.Disconnect();
}

void BossRewardCaseView::ShowBossReward(int amount)
{
    // Stored before the check: a call while a case is on screen starts no second one, but a case
    // not yet opened will show the new amount.
    crystals = amount;
    if (currentRewardCase) return;
    Platform::GameObject& object =
        GetScene().Instantiate(rewardCaseAsset, &rewardCaseParent->GetGameObject());
    CommonRewardCaseView* view = object.GetComponent<CommonRewardCaseView>();
    if (!view)
    {
        GetScene().Destroy(object);
        onBossRewardShown.Invoke();
        return;
    }
    currentRewardCase = view;
    caseConnections[0] = view->OnCaseOpened().Connect<&BossRewardCaseView::Opened>(this);
    caseConnections[1] = view->OnRewardEnded().Connect<&BossRewardCaseView::Ended>(this);
    view->Initialize();
}

void BossRewardCaseView::Opened()
{
    if (CommonRewardCaseView* view = currentRewardCase.Get())
        view->ShowReward(RewardCaseData(RewardCaseType::Gems, crystals));
}

void BossRewardCaseView::Ended()
{
    for (Platform::Connection& c : caseConnections)
        c.Disconnect();
    if (CommonRewardCaseView* view = currentRewardCase.Get()) GetScene().Destroy(view->GetGameObject());
    // Cleared before the event, so a listener may ask for another case straight away.
    currentRewardCase = {};
    onBossRewardShown.Invoke();
}

} // namespace Veltmoor
