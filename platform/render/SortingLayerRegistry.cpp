/*
 * Keeps a list of named layers, sorted by value, in which each name and each value occurs once.
 * Declare guards both rules, and the lookups scan the list it maintains.
 */
#include "platform/render/SortingLayerRegistry.h"

#include "platform/render/SortingLayer.h"

#include <algorithm>
#include <stdexcept>

namespace Veltmoor::Platform
{

SortingLayerRegistry::SortingLayerRegistry()
{
    layers_.push_back({"Default", SortingLayer::Default});
}

// Every check comes before the insertion, so a rejected declaration leaves the registry unchanged.
void SortingLayerRegistry::Declare(std::string_view name, int value)
{
    if (name.empty()) throw std::invalid_argument("a sorting layer needs a name");
    // The limits are those of a signed 16-bit integer.
    if (value < -32768 || value > 32767)
        throw std::invalid_argument("sorting layer \"" + std::string(name) + "\" at " +
                                    std::to_string(value) + " lies outside -32768..32767");
    for (const Layer& l : layers_)
    {
        // Repeating an identical declaration is harmless; reusing only the name or only the value
        // throws.
        if (l.name == name && l.value == value) return;
        if (l.name == name)
            throw std::invalid_argument("sorting layer \"" + l.name + "\" is already declared at " +
                                        std::to_string(l.value) + ", not " + std::to_string(value));
        if (l.value == value)
            throw std::invalid_argument("sorting layers \"" + l.name + "\" and \"" + std::string(name) +
                                        "\" would share " + std::to_string(value));
    }
    // Inserts before the first larger value: 50 goes between 0 and 100, and the largest goes at
    // the end.
    const auto at =
        std::find_if(layers_.begin(), layers_.end(), [&](const Layer& l) { return l.value > value; });
    layers_.insert(at, {std::string(name), value});
}

std::optional<int> SortingLayerRegistry::Find(std::string_view name) const
{
    for (const Layer& l : layers_)
        if (l.name == name) return l.value;
    return std::nullopt;
}

// For names that must exist: the exception lists the declared ones, back to front.
int SortingLayerRegistry::Require(std::string_view name) const
{
    if (const std::optional<int> value = Find(name)) return *value;
    std::string known;
    for (const Layer& l : layers_)
        known += (known.empty() ? "" : ", ") + l.name;
    throw std::invalid_argument("unknown sorting layer \"" + std::string(name) + "\" (declared: " + known +
                                ")");
}

// Returns an empty view for an undeclared value; otherwise the view borrows the registry's own
// string.
std::string_view SortingLayerRegistry::NameOf(int value) const
{
    for (const Layer& l : layers_)
        if (l.value == value) return l.name;
    return {};
}

std::vector<std::string_view> SortingLayerRegistry::Names() const
{
    std::vector<std::string_view> names;
    for (const Layer& l : layers_)
        names.push_back(l.name);
    return names;
}

} // namespace Veltmoor::Platform
