#pragma once
// Writes a record as one JSON object, members in the order the record lists them: integers and enums as
// numbers, floats in their shortest 32-bit form, collections as arrays, an empty optional as null. JSON has
// no infinity or NaN (they would come out as null, which no reader takes for a number), so an infinite
// value is written as the largest finite one of its sign and NaN as 0.
#include "game/foundation/RecordTraits.h"
#include "game/foundation/ShortestFloat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace Veltmoor
{

class RecordWriter
{
public:
    /// Writes `value` under `name`.
    template <typename V> void Member(std::string_view name, const V& value)
    {
        object[std::string(name)] = ToJson(value);
    }
    /// A member that is written but never read back (a property without a setter).
    template <typename V> void WrittenOnly(std::string_view name, const V& value) { Member(name, value); }

    const nlohmann::ordered_json& Object() const { return object; }

    template <typename V> static nlohmann::ordered_json ToJson(const V& value)
    {
        if constexpr (std::is_same_v<V, bool>)
            return value;
        else if constexpr (std::is_enum_v<V>)
            return static_cast<std::underlying_type_t<V>>(value);
        else if constexpr (std::is_same_v<V, float>)
            return ShortestFloat(Finite(value));
        else if constexpr (std::is_floating_point_v<V>)
            return Finite(value);
        else if constexpr (std::is_arithmetic_v<V>)
            return value;
        else if constexpr (std::is_same_v<V, std::string>)
            return value;
        else if constexpr (IsOptional<V>::value)
            return value ? ToJson(*value) : nlohmann::ordered_json(nullptr);
        else if constexpr (IsVector<V>::value)
        {
            nlohmann::ordered_json array = nlohmann::ordered_json::array();
            for (const auto& element : value)
                array.push_back(ToJson(element));
            return array;
        }
        else
        {
            static_assert(JsonRecordType<V>,
                          "a saved member is a number, bool, string, enum, optional, vector or record");
            RecordWriter nested;
            V::Members(value, nested);
            return nested.object;
        }
    }

private:
    template <typename F> static F Finite(F value)
    {
        if (std::isnan(value)) return F{0};
        return std::clamp(value, std::numeric_limits<F>::lowest(), std::numeric_limits<F>::max());
    }

    nlohmann::ordered_json object = nlohmann::ordered_json::object();
};

} // namespace Veltmoor
