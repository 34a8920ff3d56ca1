/*
 * Runs the language window: its open and close buttons show and hide it, and a picked language
 * button sets the header and changes the language. SetParts wires the buttons and hides the
 * window, and Start then announces the current language and shows its name. The window, header and
 * open and close buttons may be absent.
 */
#include "game/services/LocalizationView.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/LocalizationEvent.h"
#include "game/services/Localization.h"
#include "game/services/LocalizationButton.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"

namespace Veltmoor
{

void LocalizationView::SetParts(Parts parts)
{
    // The parameter is moved from here, so everything below must read the member, written with
    // this-> because the parameter hides it.
    this->parts = std::move(parts);
    connections.clear();
    if (this->parts.openLocalization)
        connections.push_back(this->parts.openLocalization->OnClick().Connect<&LocalizationView::Open>(this));
    if (this->parts.closeLocalization)
        connections.push_back(
            this->parts.closeLocalization->OnClick().Connect<&LocalizationView::Close>(this));
    // Unlike the other parts, the entries of this list are not checked, so none may be null.
    for (LocalizationButton* button : this->parts.localizationButtons)
        connections.push_back(button->OnSelected().Connect<&LocalizationView::Select>(this));
    if (this->parts.localizationWindow) this->parts.localizationWindow->SetActive(false);
}

void LocalizationView::Start()
{
    if (!localization) return;
    // Only announces the language. Going through ChangeLanguage would also save it and mark it as
    // chosen, although the player picked nothing.
    if (EventsBus* bus = EventsBus::Instance())
        bus->Notify(LocalizationEvent(localization->CurrentLanguage()));
    ShowHeaderOfCurrent();
}

bool LocalizationView::IsWindowOpen() const
{
    return parts.localizationWindow && parts.localizationWindow->ActiveSelf();
}

void LocalizationView::Open()
{
    if (parts.localizationWindow) parts.localizationWindow->SetActive(true);
}

void LocalizationView::Close()
{
    if (parts.localizationWindow) parts.localizationWindow->SetActive(false);
}

// Leaves the window open, so another language can be tried before Close.
void LocalizationView::Select(LocalizationButton& button)
{
    if (parts.header) parts.header->SetText(button.Header());
    if (localization) localization->ChangeLanguage(button.SystemLanguage());
}

// Needs the localisation to be set, which Start checks first. The first button with the current
// language gives the header its text; if none matches, the header stays as it was.
void LocalizationView::ShowHeaderOfCurrent()
{
    for (const LocalizationButton* button : parts.localizationButtons)
        if (button->SystemLanguage() == localization->CurrentLanguage())
        {
            if (parts.header) parts.header->SetText(button->Header());
            return;
        }
}

} // namespace Veltmoor
