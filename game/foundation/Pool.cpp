/*
 * Parked objects wait in a vector of handles, and taking one removes its entry, so the pool does
 * not track objects in use. Callers hand them back through ToPool, which also does the parking for
 * Initialize.
 */
#include "game/foundation/Pool.h"

#include "platform/scene/Scene.h"

#include <algorithm>

namespace Veltmoor
{

namespace
{
bool IsGone(const Platform::Handle<Platform::GameObject>& h)
{
    return !h || h->IsDestroying();
}
} // namespace

void Pool::Initialize(int count, const std::string& templateName)
{
    // Copies past the limit are built and then destroyed: a count of 25 with a limit of 20 parks
    // 20.
    for (int i = 0; i < count; ++i)
        ToPool(GetScene().Instantiate(templateName));
}

void Pool::Start()
{
    for (const auto& h : pool)
        if (Platform::GameObject* object = h.Get();
            object && !object->IsDestroying() && !object->ActiveSelf())
        {
            object->SetActive(true);
            object->SetActive(false);
        }
}

Platform::GameObject* Pool::TakeParked(bool (*fits)(const Platform::GameObject&))
{
    // Must precede the search, whose test dereferences handles without checking them.
    std::erase_if(pool, IsGone);
    const auto it = std::find_if(pool.begin(), pool.end(),
                                 [fits](const auto& h) { return !h->ActiveSelf() && fits(*h.Get()); });
    if (it == pool.end()) return nullptr;
    Platform::GameObject* object = it->Get();
    pool.erase(it);
    object->SetActive(true);
    return object;
}

void Pool::ToPool(Platform::GameObject& object)
{
    // Entries of destroyed objects count here too, until the next TakeParked drops them.
    if (static_cast<int>(pool.size()) >= maxPoolSize)
    {
        GetScene().Destroy(object);
        return;
    }
    const Platform::Handle<Platform::GameObject> handle(object);
    if (std::find(pool.begin(), pool.end(), handle) == pool.end()) pool.push_back(handle);
    object.SetActive(false);
}

void Pool::Clear()
{
    for (auto& h : pool)
        if (Platform::GameObject* object = h.Get()) GetScene().Destroy(*object);
    pool.clear();
}

} // namespace Veltmoor
