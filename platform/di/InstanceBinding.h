#pragma once
// Builder returned by Container::BindInstance: restricts an existing object to one receiving class.
#include "platform/core/TypeId.h"
#include "platform/di/BindingRecord.h"

namespace Veltmoor::Platform
{

class InstanceBinding
{
public:
    explicit InstanceBinding(Detail::BindingRecord& record) : record_(&record) {}

    /// Only class X receives this object (in its constructor or Construct). Other classes get the
    /// unrestricted binding of the same type, if there is one; for X this binding wins over it.
    template <typename X> InstanceBinding& OnlyFor()
    {
        record_->onlyFor = TypeIdOf<X>();
        return *this;
    }

private:
    Detail::BindingRecord* record_;
};

} // namespace Veltmoor::Platform
