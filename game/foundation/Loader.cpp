#include "game/foundation/Loader.h"

#include "game/foundation/Crypto.h"
#include "game/foundation/SaveWriteError.h"
#include "game/foundation/Saver.h"
#include "platform/core/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/device/PreferenceStore.h"

#include <optional>

namespace Veltmoor
{

namespace
{
// Keeps a file that could not be read for support and gets it out of the way of the next save.
void SetAside(const Platform::DataFolder& folder, const std::string& name, const std::string& why)
{
    const std::string corrupt = name + ".corrupt";
    const Platform::Status status = folder.Rename(name, corrupt);
    if (status)
        Platform::Log::Warning("save file '", name, "' ", why, "; kept as '", corrupt,
                               "', starting from defaults");
    else
        Platform::Log::Error("save file '", name, "' ", why,
                             " and could not be moved aside: ", status.Error());
}

bool ParseOrSetAside(const Platform::DataFolder& folder, const std::string& name, RecordParser& parser)
{
    std::string error;
    const std::optional<std::string> text = folder.ReadAllText(name, &error);
    if (!text)
    {
        SetAside(folder, name, "could not be read (" + error + ")");
        return false;
    }
    if (parser.Parse(*text)) return true;
    SetAside(folder, name, "is not a saved record");
    return false;
}
} // namespace

bool Loader::IsFileExist(const Platform::DataFolder& folder, const SaveLoadSettings& settings)
{
    return folder.Exists(settings.PlainName()) || folder.Exists(settings.EncodedName());
}

std::string Loader::LoadPreference(const Platform::PreferenceStore& store, std::string_view key)
{
    return store.GetString(key, "");
}

bool Loader::LoadPlain(const Platform::DataFolder& folder, const SaveLoadSettings& settings,
                       RecordParser& parser)
{
    const std::string plain = settings.PlainName();
    return folder.Exists(plain) && ParseOrSetAside(folder, plain, parser);
}

bool Loader::LoadWithCrypto(const Platform::DataFolder& folder, const SaveLoadSettings& settings,
                            RecordParser& parser)
{
    const std::string plain = settings.PlainName();
    const std::string encoded = settings.EncodedName();

    if (folder.Exists(plain) && ParseOrSetAside(folder, plain, parser))
    {
        // The plain file is what an older version wrote last, so it wins over an encoded file beside it.
        // Its text moves unchanged; the next load finds plain JSON under the encoded name and encodes it.
        const Platform::Status moved = folder.Rename(plain, encoded);
        if (!moved)
            Platform::Log::Warning("could not move '", plain, "' to '", encoded, "': ", moved.Error());
        return true;
    }
    if (!folder.Exists(encoded)) return false;

    std::string error;
    const std::optional<std::string> text = folder.ReadAllText(encoded, &error);
    if (!text)
    {
        SetAside(folder, encoded, "could not be read (" + error + ")");
        return false;
    }
    std::string json;
    try
    {
        json = Crypto::DecodeBase64(*text);
    }
    catch (const Base64FormatError&)
    {
        // Plain JSON left under the encoded name by the first load of an old file: encode it now.
        if (!parser.Parse(*text))
        {
            SetAside(folder, encoded, "is neither Base64 nor a saved record");
            return false;
        }
        try
        {
            Saver::WriteEncoded(folder, settings, parser.Text());
        }
        catch (const SaveWriteError& e)
        {
            // The record was read; encoding it can wait for the next save or start.
            Platform::Log::Warning(e.what());
            return true;
        }
        // Read back what was written, so the record returned is the one the file now holds.
        const std::optional<std::string> written = folder.ReadAllText(encoded);
        try
        {
            if (written && parser.Parse(Crypto::DecodeBase64(*written))) return true;
        }
        catch (const Base64FormatError&)
        {
        }
        return parser.Parse(*text);
    }
    if (parser.Parse(json)) return true;
    SetAside(folder, encoded, "does not decode to a saved record");
    return false;
}

} // namespace Veltmoor
