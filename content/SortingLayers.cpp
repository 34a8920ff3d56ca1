#include "content/SortingLayers.h"

#include "platform/render/SortingLayer.h"
#include "platform/render/SortingLayerRegistry.h"

namespace Veltmoor
{

void DeclareSortingLayers(Platform::SortingLayerRegistry& layers)
{
    using Platform::SortingLayer;
    layers.Declare("Background", SortingLayer::Background); // sky and skyline
    layers.Declare("Ground", SortingLayer::Ground);         // soil, shadows
    layers.Declare("Default", SortingLayer::Default);
    layers.Declare("Actors", SortingLayer::Actors);   // zombies, the turret, bonus boxes
    layers.Declare("Effects", SortingLayer::Effects); // shells, bursts, dust
    layers.Declare("WorldUi", SortingLayer::WorldUi); // health bars, coin labels, damage numbers
    // Art in front of the playfield, over everything in the world including its labels.
    layers.Declare("Foreground", 400);
}

} // namespace Veltmoor
