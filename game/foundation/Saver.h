#pragma once
// Writes progress records into the data folder, encoded or plain, and strings into the preference store.
// Every write replaces its file atomically, and never replaces what it cannot read (see Loader.h).
#include "game/foundation/JsonRecord.h"
#include "game/foundation/SaveLoadSettings.h"
#include "platform/device/DataFolder.h"

#include <string>
#include <string_view>

namespace Veltmoor
{

namespace Platform
{
class PreferenceStore;
} // namespace Platform

class Saver
{
public:
    /// Writes the record's JSON text to the plain file. Throws SaveWriteError when the write fails.
    template <typename T>
    static void Save(const Platform::DataFolder& folder, const T& data, const SaveLoadSettings& settings)
    {
        WriteText(folder, settings.PlainName(), JsonRecord::ToText(data));
    }
    /// Writes the Base64 of the record's JSON text to the encoded file. Throws SaveWriteError on failure.
    template <typename T>
    static void SaveWithCrypto(const Platform::DataFolder& folder, const T& data,
                               const SaveLoadSettings& settings)
    {
        WriteEncoded(folder, settings, JsonRecord::ToText(data));
    }
    /// Deletes the plain file, then the encoded one, each if it exists. Throws SaveWriteError on failure.
    static void RemoveData(const Platform::DataFolder& folder, const SaveLoadSettings& settings);
    /// Stores `value` under `key` and writes the store. Throws SaveWriteError when either fails.
    static void SavePreference(Platform::PreferenceStore& store, std::string_view key,
                               std::string_view value);

    static void WriteEncoded(const Platform::DataFolder& folder, const SaveLoadSettings& settings,
                             std::string_view json);

    /// Writes `text` under a prepared name with the checks of every save: never over a file that cannot
    /// be read. Throws SaveWriteError on failure.
    static void WriteText(const Platform::DataFolder& folder, Platform::DataFolder::PreparedName& name,
                          std::string_view text);

private:
    static void WriteText(const Platform::DataFolder& folder, const std::string& name, std::string_view text);
};

} // namespace Veltmoor
