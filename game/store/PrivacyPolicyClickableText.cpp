#include "game/store/PrivacyPolicyClickableText.h"

#include "platform/device/UrlOpener.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"

namespace Veltmoor
{

void PrivacyPolicyClickableText::SetParts(Platform::UiText* text, Platform::PointerArea& clicks,
                                          std::vector<Link> links)
{
    this->text = text;
    this->links = std::move(links);
    click = clicks.OnClick().Connect<&PrivacyPolicyClickableText::Clicked>(this);
}

bool PrivacyPolicyClickableText::OnPointerClick(const Platform::PointerEvent& event)
{
    // Only the primary pointer (the mouse's main button, a finger) reaches the UI, so every click here is
    // one.
    for (const Link& link : links)
        if (link.area && link.area->ContainsScreenPoint(event.position))
            return urlOpener && urlOpener->Open(link.id);
    return false;
}

} // namespace Veltmoor
