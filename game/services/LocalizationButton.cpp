/*
 * Stores a language with its shown name and passes a click of its button on through OnSelected,
 * handing over this component itself.
 */
#include "game/services/LocalizationButton.h"

#include "platform/ui/Button.h"

namespace Veltmoor
{

void LocalizationButton::SetParts(::Veltmoor::SystemLanguage language, std::string header,
                                  Platform::Button& selectButton)
{
    systemLanguage = language;
    this->header = std::move(header);
    this->selectButton = &selectButton;
    clicked = selectButton.OnClick().Connect<&LocalizationButton::Select>(this);
}

} // namespace Veltmoor
