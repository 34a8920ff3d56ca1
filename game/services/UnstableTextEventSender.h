#pragma once
// Put on an object made after start-up: when it first runs, every UnstableTextLocalization present
// (its own labels among them) is filled in the current language.
#include "platform/scene/Component.h"

namespace Veltmoor
{

class UnstableTextEventSender final : public Platform::Component
{
public:
    void Start() override;
};

} // namespace Veltmoor
