#pragma once
// One owned skin in the saved record, and whether the player has seen it yet (a new skin has not).
#include "game/foundation/RecordReader.h"

#include <string>

namespace Veltmoor::Skin
{

class SkinInfo
{
public:
    SkinInfo(std::string id, bool isUsed) : id(std::move(id)), isUsed(isUsed) {}
    static SkinInfo Construct(const RecordParameters& parameters)
    {
        return SkinInfo(parameters.Get<std::string>("id"), parameters.Get<bool>("isUsed"));
    }

    const std::string& Id() const { return id; }
    bool IsUsed() const { return isUsed; }
    void MarkLikeUsed() { isUsed = true; }

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("Id", self.id);
        archive.Member("IsUsed", self.isUsed);
    }

private:
    std::string id;
    bool isUsed;
};

} // namespace Veltmoor::Skin
