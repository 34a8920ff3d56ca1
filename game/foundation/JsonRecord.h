#pragma once
// The JSON text of a record: compact, members in declaration order (see RecordTraits.h).
#include "game/foundation/JsonFormatError.h"
#include "game/foundation/RecordReader.h"
#include "game/foundation/RecordWriter.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Veltmoor
{

class JsonRecord
{
public:
    template <typename T> static std::string ToText(const T& record)
    {
        std::string text;
        RecordWriter::Write(record, text);
        return text;
    }

    /// A fresh T with the members of `text` read into it. Throws JsonFormatError when the text is not a
    /// JSON object (empty, truncated, another kind of value) or a member has the wrong kind.
    template <typename T> static T FromText(std::string_view text)
    {
        const nlohmann::ordered_json json = ParseObject(text);
        T record{};
        RecordReader reader(json);
        T::Members(record, reader);
        return record;
    }

    static nlohmann::ordered_json ParseObject(std::string_view text);
};

} // namespace Veltmoor
