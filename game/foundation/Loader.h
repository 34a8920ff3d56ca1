#pragma once
// Reads progress records from the data folder. A load never locks the player out: a missing, empty,
// truncated, undecodable or unparsable file gives the default record, and a bad file is moved aside as
// "<file>.corrupt" for support. An old plain file is taken over into the encoded form in two loads.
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

    /// The saved record (see the class comment); T's default on first start. Writes only the encoded file
    /// (and the ".corrupt" copies), never the plain one.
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

    /// The file handling behind the templates; gives whether a saved record was read into `parser`.
    static bool LoadPlain(const Platform::DataFolder& folder, const SaveLoadSettings& settings,
                          RecordParser& parser);
    static bool LoadWithCrypto(const Platform::DataFolder& folder, const SaveLoadSettings& settings,
                               RecordParser& parser);
};

} // namespace Veltmoor
