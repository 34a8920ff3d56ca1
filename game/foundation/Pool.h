#pragma once
// Keeps scene objects that appear many times per second (shells, coins, floating words) for reuse: a
// parked object is inactive and costs nothing per frame.
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <string>
#include <vector>

namespace Veltmoor
{

class Pool : public Platform::Component
{
public:
    /// Number of entries, parked or not yet cleaned of destroyed objects.
    int PoolSize() const { return static_cast<int>(pool.size()); }
    int MaxPoolSize() const { return maxPoolSize; }
    /// Editor value; the default is 20.
    void SetMaxPoolSize(int size) { maxPoolSize = size; }

    /// Builds `count` copies of the template `templateName` at the scene root and parks each of them.
    /// Throws std::out_of_range for an unknown template.
    void Initialize(int count, const std::string& templateName);

    /// The first parked object that has a T, activated and taken out of the pool, as that T; nullptr
    /// when none has one (the caller then makes one through its factory). Parked objects without a T
    /// stay parked.
    template <typename T> T* FromPool()
    {
        Platform::GameObject* object =
            TakeParked([](const Platform::GameObject& o) { return o.GetComponent<T>() != nullptr; });
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// Parks `object`'s scene object, or destroys it when the pool already holds MaxPoolSize entries.
    /// Parking an object twice keeps one entry.
    void ToPool(Platform::Component& object) { ToPool(object.GetGameObject()); }
    void ToPool(Platform::GameObject& object);

    /// Destroys every pooled object and empties the pool.
    void Clear();

    /// Turns each object parked by Initialize on and off once: objects built with the scene wake only
    /// when first active, and that first time (awakening, bodies and colliders sized) is paid here, at
    /// the start, not in play.
    void Start() override;

private:
    Platform::GameObject* TakeParked(bool (*fits)(const Platform::GameObject&));

    int maxPoolSize = 20;
    std::vector<Platform::Handle<Platform::GameObject>> pool;
};

} // namespace Veltmoor
