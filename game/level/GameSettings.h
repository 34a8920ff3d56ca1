#pragma once
// The player's music, sound and vibration switches, read from their save file when the scene is built
// and written whole at every change. The audio and haptics services read them and flip them.
#include "game/foundation/SaveLoadSettings.h"
#include "game/level/SettingsData.h"
#include "platform/core/Event.h"

#include <tuple>

namespace Veltmoor
{

class SettingsReader;

namespace Platform
{
class DataFolder;
}

class GameSettings
{
public:
    /// Where the switches are saved; bound for GameSettings only.
    struct SaveFile
    {
        static constexpr const char* AssetName = "GameSettings";
        static SaveFile Read(const SettingsReader& reader);
        SaveLoadSettings saveLoadSettings{"Settings"};
    };

    using Dependencies = std::tuple<const SaveFile&, Platform::DataFolder&>;

    /// Loads the switches (all on without a save). Both must outlive the service.
    GameSettings(const SaveFile& file, Platform::DataFolder& folder);

    const SettingsData& Data() const { return data; }

    /// Flip one switch and save at once; a save that fails is logged and the switch still holds.
    void ChangeMusicState();
    void ChangeSoundsState();
    void ChangeHapticState();

    void Load();
    void Save();

    /// Raised after any switch changed.
    Platform::Event<>& OnChanged() { return onChanged; }

private:
    const SaveFile& file;
    Platform::DataFolder& folder;
    SettingsData data;
    Platform::Event<> onChanged;
};

} // namespace Veltmoor
