#pragma once
// The saved record of the small cannons: how many are owned.
namespace Veltmoor
{

class SmallCannonsData
{
public:
    int CannonsCount = 0;

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("CannonsCount", self.CannonsCount);
    }
};

} // namespace Veltmoor
