#pragma once
// One line of the saved purchase record: a pack's id and how many times it was bought.
#include "game/foundation/RecordReader.h"

#include <string>

namespace Veltmoor
{

class PackPurchaseData
{
public:
    /// A saved count below zero (a damaged file) reads as none bought.
    PackPurchaseData(std::string id, int count) : id(std::move(id)), count(count < 0 ? 0 : count) {}
    static PackPurchaseData Construct(const RecordParameters& parameters)
    {
        return PackPurchaseData(parameters.Get<std::string>("id"), parameters.Get<int>("count"));
    }

    const std::string& Id() const { return id; }
    int Count() const { return count; }
    /// One more, saturating: a count never wraps into the negative.
    void Add()
    {
        if (count < 2147483647) ++count;
    }

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("Id", self.id);
        archive.Member("Count", self.count);
    }

private:
    std::string id;
    int count;
};

} // namespace Veltmoor
