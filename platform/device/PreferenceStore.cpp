/*
 * Keeps string preferences in a sorted map that is filled from a JSON file at construction and
 * written back only by Save. Load takes the whole file or nothing, and SetString admits only text
 * that JSON can hold, so Save can serialise whatever the map contains.
 */
#include "platform/device/PreferenceStore.h"

#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

namespace Veltmoor::Platform
{
namespace
{
// Relies on dump() being strict by default: it throws type_error on a string with invalid UTF-8.
bool IsValidUtf8(std::string_view text)
{
    try
    {
        (void)nlohmann::json(std::string(text)).dump();
        return true;
    }
    catch (const nlohmann::json::type_error&)
    {
        return false;
    }
}
} // namespace

PreferenceStore::PreferenceStore(const DataFolder& folder, std::string fileName)
    : folder_(folder), fileName_(std::move(fileName))
{
    Load();
}

void PreferenceStore::Load()
{
    if (!folder_.Exists(fileName_)) return;
    std::string error;
    const auto text = folder_.ReadAllText(fileName_, &error);
    if (!text)
    {
        // Moved away so that the next Save cannot overwrite what may still be recoverable.
        const auto aside = folder_.SetAside(fileName_);
        Log::Warning("preferences not read, starting empty: ", error,
                     aside ? " (kept as \"" + *aside + "\")" : std::string());
        return;
    }

    // With exceptions off, a syntax error yields a discarded value, for which is_object() is
    // false, so broken JSON and a wrong top-level type take the same path.
    const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    bool valid = document.is_object();
    if (valid)
        for (const auto& [key, value] : document.items())
            valid = valid && value.is_string();
    if (!valid)
    {
        const auto aside = folder_.SetAside(fileName_);
        Log::Warning("preferences file \"", fileName_, "\" is damaged; starting empty",
                     aside ? " (kept as \"" + *aside + "\")" : std::string());
        return;
    }
    // Runs only after every value has proved to be a string, so get cannot throw here and values_
    // is never half filled.
    for (const auto& [key, value] : document.items())
        values_[key] = value.get<std::string>();
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const
{
    const auto it = values_.find(key);
    return it != values_.end() ? it->second : std::string(fallback);
}

bool PreferenceStore::HasKey(std::string_view key) const
{
    return values_.find(key) != values_.end();
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value)
{
    if (!IsValidUtf8(key) || !IsValidUtf8(value))
    {
        Log::Warning("preference \"", key, "\" refused: key and value must be UTF-8 text");
        return false;
    }
    // insert_or_assign needs an owning key, while the lookups use string_view directly through the
    // map's std::less<> comparator.
    values_.insert_or_assign(std::string(key), std::string(value));
    return true;
}

void PreferenceStore::DeleteKey(std::string_view key)
{
    if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

Status PreferenceStore::Save() const
{
    // Starts as an object rather than null, so an empty store is written as {} and Load accepts it
    // next time.
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_)
        document[key] = value;
    return folder_.WriteAllText(fileName_, document.dump());
}

} // namespace Veltmoor::Platform
