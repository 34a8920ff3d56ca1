/*
 * Parses with the library's exceptions off, so malformed text comes back as a discarded value and
 * is reported as JsonFormatError.
 */
#include "game/foundation/JsonRecord.h"

namespace Veltmoor
{

nlohmann::ordered_json JsonRecord::ParseObject(std::string_view text)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) throw JsonFormatError("text is not valid JSON");
    if (!json.is_object()) throw JsonFormatError("text is not a JSON object");
    return json;
}

} // namespace Veltmoor
