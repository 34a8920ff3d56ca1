#pragma once
// What the JSON record writer and reader need to know about a type.
//
// A record lists its saved members once, in declaration order, for both directions:
//     template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
//     { archive.Member("Level", self.level); archive.Member("AttemptsOnLevel", self.attemptsOnLevel); }
// A record whose only constructor takes parameters also declares
//     static T Construct(const RecordParameters& parameters)
// and is then built from the members whose names match its parameter names, case ignored.
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Veltmoor
{

class RecordWriter;
class RecordReader;
class RecordParameters;

template <typename T>
concept JsonRecordType = requires(T& t, const T& c, RecordReader& r, RecordWriter& w)
{
    T::Members(t, r);
    T::Members(c, w);
};

template <typename T>
concept ConstructedRecordType = requires(const RecordParameters& p)
{
    {
        T::Construct(p)
        } -> std::same_as<T>;
};

template <typename T> struct IsVector : std::false_type
{
};
template <typename T> struct IsVector<std::vector<T>> : std::true_type
{
};
template <typename T> struct IsOptional : std::false_type
{
};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type
{
};

} // namespace Veltmoor
