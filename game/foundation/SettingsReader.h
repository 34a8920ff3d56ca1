#pragma once
// Reads a settings asset from its JSON file (data/settings/<Asset>.json). Every field is required: a
// missing or mistyped one throws ConfigurationError with the file and the field's path, so a wrong asset
// stops start-up with a message that says what to fix.
#include "game/foundation/MinMax.h"
#include "game/foundation/SaveLoadSettings.h"

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Veltmoor::Platform
{
class SortingLayerRegistry;
}

namespace Veltmoor
{

class SettingsReader
{
public:
    /// Parses `file`; throws ConfigurationError when it is missing, is not JSON or not an object.
    static SettingsReader FromFile(const std::filesystem::path& file);
    /// Parses `text` as if it were `fileName` (for messages).
    static SettingsReader FromText(std::string_view text, std::string fileName);

    const std::string& FileName() const { return file; }
    bool Has(std::string_view field) const { return json->contains(field); }
    /// Whether `field` exists and holds a string.
    bool IsString(std::string_view field) const { return Has(field) && json->find(field)->is_string(); }

    int GetInt(std::string_view field) const;
    float GetFloat(std::string_view field) const;
    bool GetBool(std::string_view field) const;
    std::string GetString(std::string_view field) const;
    /// An enumeration written as its integer value, which must lie in [first, last].
    template <typename E> E GetEnum(std::string_view field, E first, E last) const
    {
        const int value = GetInt(field);
        if (value < static_cast<int>(first) || value > static_cast<int>(last))
            Fail(field, "is " + std::to_string(value) + ", outside " +
                            std::to_string(static_cast<int>(first)) + "…" +
                            std::to_string(static_cast<int>(last)));
        return static_cast<E>(value);
    }
    /// An enumeration written by the name of one of `names` (its value is the name's index), or, as a
    /// refreshed worksheet writes it, by its integer value.
    template <typename E, std::size_t N>
    E GetNamed(std::string_view field, const std::array<std::string_view, N>& names) const
    {
        if (!IsString(field)) return GetEnum<E>(field, static_cast<E>(0), static_cast<E>(N - 1));
        const std::string name = GetString(field);
        for (std::size_t i = 0; i < N; ++i)
            if (names[i] == name) return static_cast<E>(i);
        Fail(field, "is \"" + name + "\", which is not one of its names");
    }
    MinMax GetMinMax(std::string_view field) const;
    /// A sorting layer given by name, as its number in `layers`; an unknown name is refused, naming it.
    int GetSortingLayer(std::string_view field, const Platform::SortingLayerRegistry& layers) const;
    /// A save file description; also refused when its encoded name would be unusable.
    SaveLoadSettings GetSaveLoadSettings(std::string_view field) const;
    /// Every save file description (an object with a "fileName") in this object, at any depth and in
    /// document order, read as GetSaveLoadSettings reads one, each with a reader at it for messages.
    std::vector<std::pair<SettingsReader, SaveLoadSettings>> SaveFiles() const;

    /// The nested object `field`.
    SettingsReader Child(std::string_view field) const;
    /// The elements of the array `field`, each an object.
    std::vector<SettingsReader> Elements(std::string_view field) const;

    [[noreturn]] void Fail(std::string_view field, const std::string& why) const;

private:
    SettingsReader(std::shared_ptr<const nlohmann::ordered_json> root, const nlohmann::ordered_json* json,
                   std::string file, std::string path)
        : root(std::move(root)), json(json), file(std::move(file)), path(std::move(path))
    {
    }
    const nlohmann::ordered_json& Field(std::string_view field) const;
    SaveLoadSettings AsSaveLoadSettings() const;
    std::string PathOf(std::string_view field) const;

    std::shared_ptr<const nlohmann::ordered_json> root; // keeps the document alive for child readers
    const nlohmann::ordered_json* json;
    std::string file;
    std::string path;
};

} // namespace Veltmoor
