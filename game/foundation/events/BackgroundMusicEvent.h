#pragma once
// Asks for the background music to start.

namespace Veltmoor
{

class BackgroundMusicEvent
{
};

} // namespace Veltmoor
