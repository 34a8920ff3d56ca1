#pragma once
// Reads progress records from the data folder. A load never locks the player out: a missing, empty,
// truncated, undecodable or unparsable file gives the default record, and a bad file is moved aside as
// "<file>.corrupt-N" (the first free N, so an earlier copy is never replaced) for support. An old plain
// file is taken over into the encoded form in two loads.
//
// A file that is there but cannot be read (no read permission, a directory or a FIFO under its name) is
// not damage: nothing is known about what it holds, so it is left exactly where it is and an error in
// the log names it and the reason. The load then gives T's default so the game can run, and Saver refuses
// to write over such a file, so the progress in it is not replaced by this run's and loads again once the
// file can be read. The owner's saves fail in the meantime (each failure says why).
#include "game/foundation/RecordParser.h"
#include "game/foundation/SaveLoadSettings.h"

#include <string>
#include <string_view>
#include <utility>

namespace Veltmoor
{

namespace Platform
{
class DataFolder;
class PreferenceStore;
} // namespace Platform

class Loader
{
public:
    /// The record of the plain file, or T's default when it is missing or bad. Never reads the encoded file.
    template <typename T> static T Load(const Platform::DataFolder& folder, const SaveLoadSettings& settings)
    {
        TypedRecordParser<T> parser;
        LoadPlain(folder, settings, parser);
        return std::move(parser.record);
    }

    /// The saved record (see the class comment); T's default on first start and while the file cannot be
    /// read. Writes only the encoded file (and the ".corrupt-N" copies), never the plain one.
    template <typename T>
    static T LoadWithCrypto(const Platform::DataFolder& folder, const SaveLoadSettings& settings)
    {
        TypedRecordParser<T> parser;
        LoadWithCrypto(folder, settings, parser);
        return std::move(parser.record);
    }

    /// True when the plain or the encoded file exists.
    static bool IsFileExist(const Platform::DataFolder& folder, const SaveLoadSettings& settings);
    /// The string stored under `key`, or "" when there is none.
    static std::string LoadPreference(const Platform::PreferenceStore& store, std::string_view key);

    /// The file handling behind the templates; gives whether a saved record was read into `parser` (false
    /// also when a file is there but cannot be read: the log says so).
    static bool LoadPlain(const Platform::DataFolder& folder, const SaveLoadSettings& settings,
                          RecordParser& parser);
    static bool LoadWithCrypto(const Platform::DataFolder& folder, const SaveLoadSettings& settings,
                               RecordParser& parser);
};

} // namespace Veltmoor
