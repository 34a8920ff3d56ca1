#pragma once
// The standard numbers of the world's sorting layers, back to front. Any int works as a layer; these
// leave room between them for layers of the game's own. Names are what the game declares in its
// SortingLayerRegistry (the render system's), which is what settings are read against.

namespace Veltmoor::Platform
{

struct SortingLayer
{
    static constexpr int Background = -200;
    static constexpr int Ground = -100;
    static constexpr int Default = 0;
    static constexpr int Actors = 100;
    static constexpr int Effects = 200;
    static constexpr int WorldUi = 300;
};

} // namespace Veltmoor::Platform
