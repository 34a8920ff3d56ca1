#pragma once
// A ground shadow was created.

namespace Veltmoor
{

class Shadow;

class CreatedShadowEvent
{
public:
    explicit CreatedShadowEvent(::Veltmoor::Shadow* shadow) : shadow(shadow) {}

    ::Veltmoor::Shadow* Shadow() const { return shadow; }

private:
    ::Veltmoor::Shadow* shadow;
};

} // namespace Veltmoor
