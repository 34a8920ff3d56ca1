#pragma once
// The world's sorting layers by name. The game declares its layers once at start-up; renderers hold a
// layer's number, and settings that name a layer look it up here as they load, so a misspelt name stops
// start-up with a message that names it instead of drawing in the wrong place.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Veltmoor::Platform
{

class SortingLayerRegistry
{
public:
    /// Knows "Default" (SortingLayer::Default), the layer every renderer has until told otherwise.
    SortingLayerRegistry();

    /// Adds layer `name` at `value` (the draw order's range, -32768..32767). Declaring a known name again
    /// at its own value does nothing. Throws std::invalid_argument for an empty name, a value outside the
    /// range, or a name or value already declared with another partner.
    void Declare(std::string_view name, int value);

    /// The layer called `name` (case-sensitive), or nothing for an unknown name.
    std::optional<int> Find(std::string_view name) const;
    /// The layer called `name`; throws std::invalid_argument naming it and every declared layer when it
    /// is unknown.
    int Require(std::string_view name) const;
    /// The name declared for `value`; empty when there is none.
    std::string_view NameOf(int value) const;
    /// Declared names, back to front.
    std::vector<std::string_view> Names() const;

private:
    struct Layer
    {
        std::string name;
        int value;
    };
    std::vector<Layer> layers_; // back to front
};

} // namespace Veltmoor::Platform
