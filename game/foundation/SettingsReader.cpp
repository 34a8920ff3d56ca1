/*
 * Parses JSON text into one shared document and hands out readers, each a pointer into that
 * document with the file name and dotted path its messages need. The typed getters look a key up
 * through Field, which refuses a missing one, then check the value's type and leave through Fail,
 * which throws. Readers made for nested objects share ownership of the root, so they stay usable
 * after their parent reader is gone.
 */
#include "game/foundation/SettingsReader.h"

#include "game/foundation/ConfigurationError.h"
#include "platform/render/SortingLayerRegistry.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace Veltmoor
{

SettingsReader SettingsReader::FromFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ConfigurationError("settings file " + file.string() + " is missing or cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str(), file.string());
}

SettingsReader SettingsReader::FromText(std::string_view text, std::string fileName)
{
    // The last argument turns parse exceptions off: malformed text comes back as a discarded
    // value, which the next check turns into a ConfigurationError.
    auto root = std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::parse(text, nullptr, false));
    if (root->is_discarded()) throw ConfigurationError("settings file " + fileName + " is not valid JSON");
    if (!root->is_object())
        throw ConfigurationError("settings file " + fileName + " does not hold a JSON object");
    // Taken before the call because argument order is unspecified: root.get() beside
    // std::move(root) could already see an empty pointer.
    const nlohmann::ordered_json* json = root.get();
    return SettingsReader(std::move(root), json, std::move(fileName), {});
}

std::string SettingsReader::PathOf(std::string_view field) const
{
    // With path "waves[2]", the field "speed" gives "waves[2].speed"; at the top level, where path
    // is empty, it gives just "speed".
    return path.empty() ? std::string(field) : path + "." + std::string(field);
}

void SettingsReader::Fail(std::string_view field, const std::string& why) const
{
    throw ConfigurationError("settings file " + file + ": field '" + PathOf(field) + "' " + why);
}

const nlohmann::ordered_json& SettingsReader::Field(std::string_view field) const
{
    const auto it = json->find(field);
    if (it == json->end()) Fail(field, "is missing");
    return *it;
}

int SettingsReader::GetInt(std::string_view field) const
{
    const auto& v = Field(field);
    if (v.is_number_integer() || v.is_number_unsigned())
    {
        // Read wide first, so 3000000000 is seen to exceed the int range and refused rather than
        // narrowed. A value written 3.0 is parsed as a float and refused as well.
        const auto n = v.get<long long>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return static_cast<int>(n);
    }
    Fail(field, "must be a whole number");
}

float SettingsReader::GetFloat(std::string_view field) const
{
    const auto& v = Field(field);
    if (!v.is_number() || !std::isfinite(v.get<double>())) Fail(field, "must be a number");
    return static_cast<float>(v.get<double>());
}

bool SettingsReader::GetBool(std::string_view field) const
{
    const auto& v = Field(field);
    if (!v.is_boolean()) Fail(field, "must be true or false");
    return v.get<bool>();
}

std::string SettingsReader::GetString(std::string_view field) const
{
    const auto& v = Field(field);
    if (!v.is_string()) Fail(field, "must be a text");
    return v.get<std::string>();
}

MinMax SettingsReader::GetMinMax(std::string_view field) const
{
    const SettingsReader range = Child(field);
    const float min = range.GetFloat("min"), max = range.GetFloat("max");
    // Equal ends are allowed. The message names the range itself, as neither end alone is wrong.
    if (min > max) Fail(field, "has min above max");
    return MinMax(min, max);
}

int SettingsReader::GetSortingLayer(std::string_view field,
                                    const Platform::SortingLayerRegistry& layers) const
{
    const std::string name = GetString(field);
    try
    {
        return layers.Require(name);
    }
    catch (const std::invalid_argument& e)
    {
        // Adds the file and field path to the registry's error, whose text continues the sentence
        // begun here.
        Fail(field, std::string("names an ") + e.what());
    }
}

SaveLoadSettings SettingsReader::GetSaveLoadSettings(std::string_view field) const
{
    return Child(field).AsSaveLoadSettings();
}

SaveLoadSettings SettingsReader::AsSaveLoadSettings() const
{
    // First and last are the same, so a single value is accepted; a new extension also needs the
    // upper bound raised here.
    SaveLoadSettings settings(GetString("fileName"),
                              GetEnum("extensionType", ExtensionType::json, ExtensionType::json));
    if (const std::string problem = settings.Problem(); !problem.empty())
        Fail("fileName", "is unusable: " + problem);
    return settings;
}

std::vector<std::pair<SettingsReader, SaveLoadSettings>> SettingsReader::SaveFiles() const
{
    std::vector<std::pair<SettingsReader, SaveLoadSettings>> found;
    if (json->contains("fileName"))
    {
        // A description ends the search on its branch: other objects inside it are not looked at.
        found.emplace_back(*this, AsSaveLoadSettings());
        return found;
    }
    const auto take = [&found](const SettingsReader& below)
    {
        auto more = below.SaveFiles();
        found.insert(found.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    };
    for (auto it = json->begin(); it != json->end(); ++it)
    {
        // Each nested reader carries its full path, so a description in the first element of
        // "saves" under "audio" reports as "audio.saves[0]".
        if (it->is_object()) take(SettingsReader(root, &*it, file, PathOf(it.key())));
        if (!it->is_array()) continue;
        for (std::size_t i = 0; i < it->size(); ++i)
            if ((*it)[i].is_object())
                take(SettingsReader(root, &(*it)[i], file, PathOf(it.key() + "[" + std::to_string(i) + "]")));
    }
    return found;
}

SettingsReader SettingsReader::Child(std::string_view field) const
{
    const auto& v = Field(field);
    if (!v.is_object()) Fail(field, "must be an object");
    return SettingsReader(root, &v, file, PathOf(field));
}

std::vector<SettingsReader> SettingsReader::Elements(std::string_view field) const
{
    const auto& v = Field(field);
    if (!v.is_array()) Fail(field, "must be an array");
    std::vector<SettingsReader> out;
    // The index goes into the path, so a bad second element of "waves" is reported as "waves[1]".
    // An empty array gives an empty vector, not an error.
    for (std::size_t i = 0; i < v.size(); ++i)
    {
        const std::string at = std::string(field) + "[" + std::to_string(i) + "]";
        if (!v[i].is_object()) Fail(at, "must be an object");
        out.push_back(SettingsReader(root, &v[i], file, PathOf(at)));
    }
    return out;
}

} // namespace Veltmoor
