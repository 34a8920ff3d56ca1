#pragma once
// Builder returned by Container::BindFactory: where the factory's objects are placed in the hierarchy.
#include "platform/di/Factory.h"

namespace Veltmoor::Platform
{

template <typename T, typename... Args> class FactoryBinding
{
public:
    explicit FactoryBinding(Factory<T, Args...>& factory) : factory_(&factory) {}

    /// New objects become children of `parent` (a root object by default). Create refuses once it is gone.
    FactoryBinding& Under(GameObject& parent)
    {
        factory_->parent_ = Handle<GameObject>(parent);
        factory_->hasParent_ = true;
        return *this;
    }

private:
    Factory<T, Args...>* factory_;
};

} // namespace Veltmoor::Platform
