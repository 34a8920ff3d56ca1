#pragma once
// Asks the localisation to announce the language to late labels.

namespace Veltmoor
{

class UnstableTriggerLocalizationEvent
{
};

} // namespace Veltmoor
