/*
 * Turns texts, deletions and preference values into storage calls and reports what goes wrong as
 * SaveWriteError. A string name is first prepared by the folder and then goes through the
 * WriteText for prepared names, so plain saves, encoded saves and callers with their own prepared
 * name all meet the same check for an unreadable file.
 */
#include "game/foundation/Saver.h"

#include "game/foundation/Crypto.h"
#include "game/foundation/SaveWriteError.h"
#include "platform/device/DataFolder.h"
#include "platform/device/PreferenceStore.h"

namespace Veltmoor
{

void Saver::WriteText(const Platform::DataFolder& folder, const std::string& name, std::string_view text)
{
    Platform::DataFolder::PreparedName prepared = folder.Prepare(name);
    WriteText(folder, prepared, text);
}

void Saver::WriteText(const Platform::DataFolder& folder, Platform::DataFolder::PreparedName& name,
                      std::string_view text)
{
    // What could not be read at load may still hold the player's progress: never replace it blindly.
    std::string why;
    if (folder.Inspect(name, &why) == Platform::DataFolder::Entry::Unreadable)
        throw SaveWriteError("not saving '" + name.name + "': the file there " + why +
                             ", and it is kept rather than replaced");
    const Platform::Status status = folder.WriteAllText(name, text);
    if (!status) throw SaveWriteError("could not save '" + name.name + "': " + status.Error());
}

void Saver::WriteEncoded(const Platform::DataFolder& folder, const SaveLoadSettings& settings,
                         std::string_view json)
{
    // Name and content are encoded separately: the JSON text "{}" is stored as "e30=".
    WriteText(folder, settings.EncodedName(), Crypto::EncodeBase64(json));
}

void Saver::RemoveData(const Platform::DataFolder& folder, const SaveLoadSettings& settings)
{
    // The first failure ends the loop, so the encoded file stays when the plain one cannot be
    // deleted. A repeated call is harmless, since absent files are skipped.
    for (const std::string& name : {settings.PlainName(), settings.EncodedName()})
    {
        if (!folder.Exists(name)) continue;
        const Platform::Status status = folder.Delete(name);
        if (!status) throw SaveWriteError("could not delete '" + name + "': " + status.Error());
    }
}

void Saver::SavePreference(Platform::PreferenceStore& store, std::string_view key, std::string_view value)
{
    if (!store.SetString(key, value))
        throw SaveWriteError("preference '" + std::string(key) + "' is not valid UTF-8");
    // Reached only once SetString has accepted the value; a refused one throws before the store is
    // written.
    const Platform::Status status = store.Save();
    if (!status)
        throw SaveWriteError("could not save preference '" + std::string(key) + "': " + status.Error());
}

} // namespace Veltmoor
