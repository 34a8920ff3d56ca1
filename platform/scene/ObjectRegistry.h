#pragma once
// Generational ids for scene objects and components: a slot plus a generation, so an id kept after its
// object is destroyed resolves to nothing instead of to whatever reuses the slot.
#include <cstdint>
#include <vector>

namespace Veltmoor::Platform
{

struct ObjectId
{
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; // 0 is never issued: a default id is always dead
    bool operator==(const ObjectId&) const = default;
};

class ObjectRegistry
{
public:
    ObjectId Register()
    {
        std::uint32_t slot;
        if (!free_.empty())
        {
            slot = free_.back();
            free_.pop_back();
        }
        else
        {
            slot = static_cast<std::uint32_t>(generations_.size());
            generations_.push_back(0);
        }
        ++generations_[slot];
        if (generations_[slot] == 0) ++generations_[slot];
        alive_.resize(generations_.size(), false);
        alive_[slot] = true;
        return {slot, generations_[slot]};
    }

    void Unregister(ObjectId id)
    {
        if (!IsAlive(id)) return;
        alive_[id.slot] = false;
        free_.push_back(id.slot);
    }

    bool IsAlive(ObjectId id) const
    {
        return id.slot < generations_.size() && alive_[id.slot] && generations_[id.slot] == id.generation;
    }

private:
    std::vector<std::uint32_t> generations_;
    std::vector<bool> alive_;
    std::vector<std::uint32_t> free_;
};

} // namespace Veltmoor::Platform
