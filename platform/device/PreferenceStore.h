#pragma once
// String key-value preferences kept in one small JSON file of the data folder, the desktop
// counterpart of a phone's preference store. Changes stay in memory until Save.
#include "platform/device/DataFolder.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Veltmoor::Platform
{

class PreferenceStore
{
public:
    static constexpr std::string_view DefaultFileName = "preferences.json";

    /// Reads the store from `folder`, which must outlive it. A missing file gives an empty store; a file
    /// that cannot be read or is not a JSON object of strings is set aside (DataFolder::SetAside) and also
    /// gives an empty one.
    explicit PreferenceStore(const DataFolder& folder, std::string fileName = std::string(DefaultFileName));

    /// The value under `key`, or `fallback` when there is none.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;
    /// Stores `value` under `key`. Refused (false, nothing changes) when either is not valid UTF-8,
    /// since the file could not hold it.
    bool SetString(std::string_view key, std::string_view value);
    /// Forgets `key`; a missing key is not an error.
    void DeleteKey(std::string_view key);
    /// Writes all values atomically through the data folder; on failure the old file is intact.
    Status Save() const;

private:
    void Load();

    const DataFolder& folder_;
    std::string fileName_;
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace Veltmoor::Platform
