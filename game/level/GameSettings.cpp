/*
 * Keeps the switches in memory and mirrors them to the save file: construction loads them, and a
 * change flips one, writes the whole record and then notifies listeners.
 */
#include "game/level/GameSettings.h"

#include "game/foundation/Loader.h"
#include "game/foundation/SaveWriteError.h"
#include "game/foundation/Saver.h"
#include "game/foundation/SettingsReader.h"
#include "platform/core/Log.h"

namespace Veltmoor
{

GameSettings::SaveFile GameSettings::SaveFile::Read(const SettingsReader& reader)
{
    return {reader.GetSaveLoadSettings("saveLoadSettings")};
}

GameSettings::GameSettings(const SaveFile& file, Platform::DataFolder& folder) : file(file), folder(folder)
{
    Load();
}

void GameSettings::ChangeMusicState()
{
    data.FlipMusic();
    Save();
}

void GameSettings::ChangeSoundsState()
{
    data.FlipSounds();
    Save();
}

void GameSettings::ChangeHapticState()
{
    data.FlipHaptic();
    Save();
}

void GameSettings::Load()
{
    // Replaces the data without raising onChanged, so a caller that reloads later must refresh
    // listeners itself.
    data = Loader::LoadWithCrypto<SettingsData>(folder, file.saveLoadSettings);
}

void GameSettings::Save()
{
    try
    {
        Saver::SaveWithCrypto(folder, data, file.saveLoadSettings);
    }
    catch (const SaveWriteError& e)
    {
        Platform::Log::Error("the game settings were not saved: ", e.what());
    }
    // Outside the try, so listeners hear of the flipped switch even when the write failed.
    onChanged.Invoke();
}

} // namespace Veltmoor
