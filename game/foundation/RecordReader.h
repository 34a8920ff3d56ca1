#pragma once
// Reads a record from a JSON object: members are matched by name, absent ones keep the value the record
// was constructed with, unknown ones are ignored, and collections get the read elements appended. A
// member of the wrong kind throws JsonFormatError naming it; a number past its member's range is clamped.
#include "game/foundation/JsonFormatError.h"
#include "game/foundation/RecordTraits.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace Veltmoor
{

class RecordParameters;

class RecordReader
{
public:
    /// `object` must outlive the reader; `path` prefixes member names in error messages.
    explicit RecordReader(const nlohmann::ordered_json& object, std::string path = {})
        : object(object), path(std::move(path))
    {
    }

    template <typename V> void Member(std::string_view name, V& value)
    {
        const auto it = object.find(name);
        if (it != object.end()) Read(*it, value, PathOf(name));
    }
    template <typename V> void WrittenOnly(std::string_view, V&) {}

    template <typename V>
    static void Read(const nlohmann::ordered_json& json, V& value, const std::string& where);

private:
    std::string PathOf(std::string_view name) const
    {
        return path.empty() ? std::string(name) : path + "." + std::string(name);
    }

    const nlohmann::ordered_json& object;
    std::string path;
};

/// The members of one JSON object seen as constructor arguments: looked up by name, case ignored; a
/// missing one gives the type's zero value.
class RecordParameters
{
public:
    RecordParameters(const nlohmann::ordered_json& object, std::string path)
        : object(object), path(std::move(path))
    {
    }

    template <typename V> V Get(std::string_view parameterName) const
    {
        V value{};
        for (auto it = object.begin(); it != object.end(); ++it)
        {
            if (EqualsIgnoringCase(it.key(), parameterName))
            {
                RecordReader::Read(it.value(), value, path + "." + it.key());
                break;
            }
        }
        return value;
    }

private:
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b)
    {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
        {
            const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
            if ((x >= 'A' && x <= 'Z' ? x + 32 : x) != (y >= 'A' && y <= 'Z' ? y + 32 : y)) return false;
        }
        return true;
    }

    const nlohmann::ordered_json& object;
    std::string path;
};

namespace Detail
{
[[noreturn]] inline void WrongKind(const std::string& where, const char* expected)
{
    throw JsonFormatError("member '" + where + "' is not " + expected);
}

// A number past an integer member's range is clamped to it: one wild member should not cost the whole
// record (a failed record starts the player over). Only a fraction is refused: 3.5 is no count.
template <typename V> V ReadInteger(const nlohmann::ordered_json& json, const std::string& where)
{
    using Limits = std::numeric_limits<V>;
    if (json.is_number_unsigned())
    {
        const auto v = json.get<std::uint64_t>();
        return v > static_cast<std::uint64_t>(Limits::max()) ? Limits::max() : static_cast<V>(v);
    }
    if (json.is_number_integer())
    {
        const auto v = json.get<std::int64_t>();
        if (v < 0 && (!Limits::is_signed || v < static_cast<std::int64_t>(Limits::min())))
            return Limits::min();
        if (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max()))
            return Limits::max();
        return static_cast<V>(v);
    }
    if (json.is_number_float())
    {
        // 3.0 is accepted as 3, as other writers may have put it. The limits compare as doubles, where a
        // 64-bit maximum rounds up to 2^63: a number at it is already past the range.
        const double v = json.get<double>();
        if (std::floor(v) != v) WrongKind(where, "an integer");
        if (v <= static_cast<double>(Limits::min())) return Limits::min();
        if (v >= static_cast<double>(Limits::max())) return Limits::max();
        return static_cast<V>(v);
    }
    WrongKind(where, "an integer");
}

/// A float member's value: null (what an earlier build wrote for an infinite value) keeps the record's
/// own, and a number past a float's range is clamped to it.
template <typename V> void ReadFloat(const nlohmann::ordered_json& json, V& value, const std::string& where)
{
    if (json.is_null()) return;
    if (!json.is_number()) WrongKind(where, "a number");
    const double v = json.get<double>();
    value = static_cast<V>(std::clamp(v, static_cast<double>(std::numeric_limits<V>::lowest()),
                                      static_cast<double>(std::numeric_limits<V>::max())));
}
} // namespace Detail

template <typename V>
void RecordReader::Read(const nlohmann::ordered_json& json, V& value, const std::string& where)
{
    if constexpr (std::is_same_v<V, bool>)
    {
        if (!json.is_boolean()) Detail::WrongKind(where, "true or false");
        value = json.get<bool>();
    }
    else if constexpr (std::is_enum_v<V>)
    {
        value = static_cast<V>(Detail::ReadInteger<std::underlying_type_t<V>>(json, where));
    }
    else if constexpr (std::is_integral_v<V>)
    {
        value = Detail::ReadInteger<V>(json, where);
    }
    else if constexpr (std::is_floating_point_v<V>)
    {
        Detail::ReadFloat(json, value, where);
    }
    else if constexpr (std::is_same_v<V, std::string>)
    {
        if (json.is_null())
            value.clear();
        else if (!json.is_string())
            Detail::WrongKind(where, "a string");
        else
            value = json.get<std::string>();
    }
    else if constexpr (IsOptional<V>::value)
    {
        if (json.is_null())
        {
            value.reset();
            return;
        }
        typename V::value_type inner{};
        if (value) inner = *value;
        Read(json, inner, where);
        value = std::move(inner);
    }
    else if constexpr (IsVector<V>::value)
    {
        using Element = typename V::value_type;
        if (json.is_null()) return;
        if (!json.is_array()) Detail::WrongKind(where, "an array");
        for (std::size_t i = 0; i < json.size(); ++i)
        {
            const std::string at = where + "[" + std::to_string(i) + "]";
            if constexpr (ConstructedRecordType<Element>)
            {
                if (!json[i].is_object()) Detail::WrongKind(at, "an object");
                value.push_back(Element::Construct(RecordParameters(json[i], at)));
            }
            else
            {
                Element element{};
                Read(json[i], element, at);
                value.push_back(std::move(element));
            }
        }
    }
    else
    {
        static_assert(JsonRecordType<V>,
                      "a saved member is a number, bool, string, enum, optional, vector or record");
        if (json.is_null()) return;
        if (!json.is_object()) Detail::WrongKind(where, "an object");
        RecordReader nested(json, where);
        V::Members(value, nested);
    }
}

} // namespace Veltmoor
