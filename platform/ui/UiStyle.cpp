/*
 * Maps text roles and button kinds to the style's current fields, so a changed copy answers with
 * its own values.
 */
#include "platform/ui/UiStyle.h"

namespace Veltmoor::Platform
{

float UiStyle::TextSize(TextRole role) const
{
    switch (role)
    {
    case TextRole::Title:
        return titleSize;
    case TextRole::Button:
        return buttonTextSize;
    case TextRole::Body:
        return bodySize;
    case TextRole::Small:
        return smallSize;
    }
    // Only a value outside the enumerators gets here; it reads as body text.
    return bodySize;
}

Color UiStyle::ButtonColor(ButtonKind kind) const
{
    switch (kind)
    {
    case ButtonKind::Primary:
        return primary;
    case ButtonKind::Secondary:
        return secondary;
    case ButtonKind::Disabled:
        return disabled;
    }
    // An unlisted kind falls back to the primary colour.
    return primary;
}

} // namespace Veltmoor::Platform
