#pragma once
// The records a run left in its data folder, decoded as the game reads them: each lies in a file named
// after the Base64 of the record's name, and holds its JSON in Base64.
#include "game/foundation/Crypto.h"
#include "game/foundation/CurrencyType.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace Veltmoor::Testing
{

/// The record saved as `name` ("Level", "Score", "Currencies", …) in `folder`: null when there is no file
/// for it, discarded when the file holds no Base64-encoded JSON object.
inline nlohmann::json SavedRecord(const std::filesystem::path& folder, std::string_view name)
{
    std::ifstream in(folder / (Crypto::EncodeBase64(name) + ".json"), std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    try
    {
        nlohmann::json record = nlohmann::json::parse(Crypto::DecodeBase64(text.str()), nullptr, false);
        if (record.is_object()) return record;
    }
    catch (const Base64FormatError&)
    {
    }
    return nlohmann::json(nlohmann::json::value_t::discarded);
}

/// The balance of `type` in a saved purse record; 0 when it has no entry, as the game reads it.
inline long long SavedBalance(const nlohmann::json& purse, CurrencyType type)
{
    if (!purse.is_object() || !purse.contains("Currencies")) return 0;
    for (const nlohmann::json& entry : purse["Currencies"])
        if (entry.value("CurrencyType", -1) == static_cast<int>(type)) return entry.value("Currency", 0LL);
    return 0;
}

} // namespace Veltmoor::Testing
