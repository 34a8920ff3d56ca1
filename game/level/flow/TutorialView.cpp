/*
 * Turns the tutorial's three events into changes on the screen. SetParts stores the editor
 * references and connects one handler to each event: the first hides the menus and locks the shop,
 * the second brings up the finger and its hint, and the last unlocks the shop and destroys the
 * tutorial's own objects. Single references may be null and are checked before use, but the
 * entries of the two vectors are used unchecked and must be valid.
 */
#include "game/level/flow/TutorialView.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/level/flow/Tutorial.h"
#include "game/presentation/HideBeyondScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace Veltmoor
{

void TutorialView::SetParts(Parts parts)
{
    this->parts = std::move(parts);
    // Without a tutorial there is nothing to listen to, so no handler of this view ever runs.
    if (!this->parts.tutorial) return;
    Tutorial& t = *this->parts.tutorial;
    subscriptions = {t.OnFirstLevelStageSelected().Connect<&TutorialView::HideMainInterface>(this),
                     t.OnUpgradeStageSelected().Connect<&TutorialView::ShowUpgradeStage>(this),
                     t.OnTutorialEnded().Connect<&TutorialView::DestroyUI>(this)};
}

void TutorialView::OnDestroy()
{
    for (Platform::Connection& c : subscriptions)
        c.Disconnect();
}

void TutorialView::HideMainInterface()
{
    if (parts.downSection) parts.downSection->SetHideForce({}, true);
    for (HideBeyondScreen* panel : parts.hideBeyondScreens)
        panel->SetHideForce({}, true);
    if (parts.shopButtons) parts.shopButtons->SetHideForce({}, true);
    for (Platform::Button* button : parts.openShopButtons)
        button->SetInteractable(false);
    if (parts.tutorialHint) parts.tutorialHint->SetActive(false);
    if (parts.firstLevelHint) parts.firstLevelHint->SetActive(true);
}

void TutorialView::ShowUpgradeStage()
{
    if (parts.firstLevelHint) parts.firstLevelHint->SetActive(false);
    if (parts.blockPanel) parts.blockPanel->SetActive(true);
    if (parts.tutorialFinger) parts.tutorialFinger->SetActive(true);
    if (parts.tutorialHint) parts.tutorialHint->SetActive(true);
    if (hintSound)
        if (EventsBus* bus = EventsBus::Instance()) bus->Notify(PlaySoundEvent(hintSound));
    if (parts.shopButtons)
    {
        parts.shopButtons->GetGameObject().SetActive(true);
        parts.shopButtons->ShowIndependent();
    }
}

void TutorialView::DestroyUI()
{
    // The first level locked these buttons and the upgrade stage leaves them locked, so this is
    // the one place that gives them back.
    for (Platform::Button* button : parts.openShopButtons)
        button->SetInteractable(true);
    for (Platform::GameObject* object :
         {parts.blockPanel, parts.tutorialFinger, parts.tutorialHint, parts.firstLevelHint})
        if (object) GetScene().Destroy(*object);
    // Cleared so that a second call finds nothing to destroy and no handler reaches a destroyed
    // object.
    parts.blockPanel = parts.tutorialFinger = parts.tutorialHint = parts.firstLevelHint = nullptr;
}

} // namespace Veltmoor
