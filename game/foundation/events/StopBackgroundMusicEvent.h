#pragma once
// Asks for the background music to stop.

namespace Veltmoor
{

class StopBackgroundMusicEvent
{
};

} // namespace Veltmoor
