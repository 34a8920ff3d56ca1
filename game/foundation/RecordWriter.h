#pragma once
// Writes a record as compact JSON text, members in the order the record lists them: integers and enums as
// numbers, floats in their shortest 32-bit form, collections as arrays, an empty optional as null. JSON has
// no infinity or NaN (they would come out as null, which no reader takes for a number), so an infinite
// value is written as the largest finite one of its sign and NaN as 0.
//
// The text is appended to a string the caller owns, so a record saved again and again reuses one buffer:
// nothing but a string that needs escaping allocates. Numbers come out in the JSON library's format and
// strings with its escaping, as the saved files always had them.
#include "game/foundation/RecordTraits.h"
#include "game/foundation/ShortestFloat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace Veltmoor
{

class RecordWriter
{
public:
    /// Appends to `out`, which must outlive the writer.
    explicit RecordWriter(std::string& out) : out(out) {}
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    /// Appends `record` as one JSON object.
    template <typename T> static void Write(const T& record, std::string& out)
    {
        RecordWriter writer(out);
        writer.Value(record);
    }

    /// Writes `value` under `name`.
    template <typename V> void Member(std::string_view name, const V& value)
    {
        out += first ? '{' : ',';
        first = false;
        String(name);
        out += ':';
        Value(value);
    }
    /// A member that is written but never read back (a property without a setter).
    template <typename V> void WrittenOnly(std::string_view name, const V& value) { Member(name, value); }

private:
    template <typename V> void Value(const V& value)
    {
        if constexpr (std::is_same_v<V, bool>)
            out += value ? "true" : "false";
        else if constexpr (std::is_enum_v<V>)
            Integer(static_cast<std::underlying_type_t<V>>(value));
        else if constexpr (std::is_same_v<V, float>)
            Floating(ShortestFloat(Finite(value)));
        else if constexpr (std::is_floating_point_v<V>)
            Floating(static_cast<double>(Finite(value)));
        else if constexpr (std::is_arithmetic_v<V>)
            Integer(value);
        else if constexpr (std::is_same_v<V, std::string>)
            String(value);
        else if constexpr (IsOptional<V>::value)
        {
            if (value)
                Value(*value);
            else
                out += "null";
        }
        else if constexpr (IsVector<V>::value)
        {
            out += '[';
            for (std::size_t i = 0; i < value.size(); ++i)
            {
                if (i > 0) out += ',';
                Value(value[i]);
            }
            out += ']';
        }
        else
        {
            static_assert(JsonRecordType<V>,
                          "a saved member is a number, bool, string, enum, optional, vector or record");
            RecordWriter nested(out);
            V::Members(value, nested);
            out += nested.first ? "{}" : "}";
        }
    }

    template <typename I> void Integer(I value)
    {
        char text[24];
        const auto result = std::to_chars(text, text + sizeof text, value);
        out.append(text, result.ptr);
    }

    // The library's own shortest round-trip form ("0.1", "1e+20", "2.0"), the one its dump writes.
    void Floating(double value)
    {
        char text[64];
        out.append(text, nlohmann::detail::to_chars(text, text + sizeof text, value));
    }

    void String(std::string_view text)
    {
        // Printable ASCII without quote or backslash reads the same escaped or not: every member name.
        const bool plain = std::all_of(text.begin(), text.end(),
                                       [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
        if (!plain) return Library(std::string(text));
        out += '"';
        out += text;
        out += '"';
    }

    void Library(const nlohmann::ordered_json& value)
    {
        out += value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    template <typename F> static F Finite(F value)
    {
        if (std::isnan(value)) return F{0};
        return std::clamp(value, std::numeric_limits<F>::lowest(), std::numeric_limits<F>::max());
    }

    std::string& out;
    bool first = true;
};

} // namespace Veltmoor
