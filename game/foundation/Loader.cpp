#include "game/foundation/Loader.h"

#include "game/foundation/Crypto.h"
#include "game/foundation/SaveWriteError.h"
#include "game/foundation/Saver.h"
#include "platform/core/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/device/PreferenceStore.h"

#include <optional>
#include <utility>

namespace Veltmoor
{

namespace
{
using Entry = Platform::DataFolder::Entry;

enum class Read
{
    Missing,
    Text,
    Unreadable,
};

// Reads `name`, telling a missing file from one that is there but cannot be read (`why` says how).
Read ReadSave(const Platform::DataFolder& folder, const std::string& name, std::string& text,
              std::string& why)
{
    switch (folder.Inspect(name, &why))
    {
    case Entry::Missing:
        return Read::Missing;
    case Entry::Unreadable:
        return Read::Unreadable;
    case Entry::Readable:
        break;
    }
    std::optional<std::string> read = folder.ReadAllText(name, &why);
    if (read)
    {
        text = std::move(*read);
        return Read::Text;
    }
    return folder.Inspect(name) == Entry::Missing ? Read::Missing : Read::Unreadable;
}

void LogUnreadable(const std::string& name, const std::string& why, const char* consequence)
{
    Platform::Log::Error("save file '", name, "' ", why,
                         "; it is left as it is and nothing is saved over it, ", consequence);
}

// Keeps a damaged file for support, under a numbered name that never replaces an earlier copy, and gets it
// out of the way of the next save. `consequence` says what the load does instead.
void SetAside(const Platform::DataFolder& folder, const std::string& name, const std::string& problem,
              const char* consequence)
{
    if (const std::optional<std::string> aside = folder.SetAside(name))
        Platform::Log::Warning("save file '", name, "' ", problem, "; kept as '", *aside, "', ", consequence);
    else
        Platform::Log::Error("save file '", name, "' ", problem, " and could not be moved aside; ",
                             consequence);
}

constexpr const char* StartingFresh = "starting from defaults";
constexpr const char* UsingEncoded = "loading the encoded save beside it instead";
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
    std::string text, why;
    switch (ReadSave(folder, plain, text, why))
    {
    case Read::Missing:
        return false;
    case Read::Unreadable:
        LogUnreadable(plain, why, StartingFresh);
        return false;
    case Read::Text:
        break;
    }
    if (parser.Parse(text)) return true;
    SetAside(folder, plain, "is not a saved record", StartingFresh);
    return false;
}

bool Loader::LoadWithCrypto(const Platform::DataFolder& folder, const SaveLoadSettings& settings,
                            RecordParser& parser)
{
    const std::string plain = settings.PlainName();
    const std::string encoded = settings.EncodedName();
    const bool encodedThere = folder.Inspect(encoded) != Entry::Missing;

    std::string text, why;
    switch (ReadSave(folder, plain, text, why))
    {
    case Read::Missing:
        break;
    case Read::Unreadable:
        LogUnreadable(plain, why, encodedThere ? UsingEncoded : StartingFresh);
        break;
    case Read::Text:
        if (parser.Parse(text))
        {
            // The plain file is what an older version wrote last, so it wins over an encoded file beside
            // it. Its text moves unchanged; the next load finds plain JSON under the encoded name and
            // encodes it.
            const Platform::Status moved = folder.Rename(plain, encoded);
            if (!moved)
                Platform::Log::Warning("could not move '", plain, "' to '", encoded, "': ", moved.Error());
            return true;
        }
        SetAside(folder, plain, "is not a saved record", encodedThere ? UsingEncoded : StartingFresh);
        break;
    }

    switch (ReadSave(folder, encoded, text, why))
    {
    case Read::Missing:
        return false;
    case Read::Unreadable:
        LogUnreadable(encoded, why, "starting this run from defaults");
        return false;
    case Read::Text:
        break;
    }
    std::string json;
    try
    {
        json = Crypto::DecodeBase64(text);
    }
    catch (const Base64FormatError&)
    {
        // Plain JSON left under the encoded name by the first load of an old file: encode it now.
        if (!parser.Parse(text))
        {
            SetAside(folder, encoded, "is neither Base64 nor a saved record", StartingFresh);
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
        return parser.Parse(text);
    }
    if (parser.Parse(json)) return true;
    SetAside(folder, encoded, "does not decode to a saved record", StartingFresh);
    return false;
}

} // namespace Veltmoor
