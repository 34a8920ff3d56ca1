#pragma once
// Small pieces every screen builds its layouts from, so each screen file holds only its own layout.
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/ui/UiStyle.h"

namespace Veltmoor::Platform
{
class RectTransform;
class UiFactory;
class UiImage;
class UiText;
} // namespace Veltmoor::Platform

namespace Veltmoor::Screens
{

/// A decorative image centred at `at` in `parent`: a rounded rectangle of `radius` or an ellipse. It takes
/// no presses.
Platform::UiImage& Shape(Platform::UiFactory& ui, Platform::RectTransform& parent, const char* name,
                         Platform::Vector2 at, Platform::Vector2 size, Platform::Color color,
                         bool ellipse = false, float radius = 0);

/// A light streak that sweeps `button` while something on it can be bought; hidden until a shine runs it.
Platform::RectTransform& Streak(Platform::UiFactory& ui, Platform::RectTransform& button);

/// The lives' heart centred at `at` in `parent`, `size` across: two round lobes over a turned square, with
/// a shine. It takes no presses.
Platform::RectTransform& Heart(Platform::UiFactory& ui, Platform::RectTransform& parent, Platform::Vector2 at,
                               float size);

/// A label that shows the localised text of `id` and takes no presses.
Platform::UiText& LocalisedLabel(Platform::UiFactory& ui, Platform::RectTransform& parent, const char* name,
                                 const char* id, Platform::TextRole role);

/// A label centred at `at` in `parent`, `size` large, its words centred: the localised text of `id`, or with
/// no id the text code sets. It takes no presses.
Platform::UiText& CentredLabel(Platform::UiFactory& ui, Platform::RectTransform& parent, const char* name,
                               const char* id, Platform::TextRole role, Platform::Vector2 at,
                               Platform::Vector2 size);

} // namespace Veltmoor::Screens
