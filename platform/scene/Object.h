#pragma once
// Common base of game objects and components: a generational id that handles check.
#include "platform/scene/ObjectRegistry.h"

namespace Veltmoor::Platform
{

class Object
{
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    /// False once the object has been destroyed (at the end of the frame of its Destroy).
    bool Exists() const { return registry_ != nullptr && registry_->IsAlive(id_); }
    ObjectRegistry* Registry() const { return registry_; }

protected:
    Object() = default;
    virtual ~Object()
    {
        if (registry_) registry_->Unregister(id_);
    }
    void RegisterIn(ObjectRegistry& registry)
    {
        registry_ = &registry;
        id_ = registry.Register();
    }

private:
    ObjectRegistry* registry_ = nullptr;
    ObjectId id_;
};

} // namespace Veltmoor::Platform
