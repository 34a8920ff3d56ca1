#pragma once
// The game's sorting layers, back to front: the one list of the names templates and settings give.
namespace Veltmoor::Platform
{
class SortingLayerRegistry;
}

namespace Veltmoor
{

/// Declares every sorting layer of the game in `layers` (the render system's). Called once at start-up,
/// before any settings asset that names a layer is read; calling it again changes nothing.
void DeclareSortingLayers(Platform::SortingLayerRegistry& layers);

} // namespace Veltmoor
