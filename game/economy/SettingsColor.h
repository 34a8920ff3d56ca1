#pragma once
// Colours in settings assets are written as "#RRGGBB" or "#RRGGBBAA".
#include "platform/core/Color.h"

namespace Veltmoor
{

class SettingsReader;

/// The colour in `field`; anything else is a ConfigurationError naming the field.
Platform::Color ReadColor(const SettingsReader& reader, const char* field);

} // namespace Veltmoor
