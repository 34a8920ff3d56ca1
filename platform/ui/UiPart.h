#pragma once
// Base of the components the UI walk looks for: graphics, canvas groups, masks and layout groups. The
// walk meets every component under every canvas each frame; one cast to this base and a look at the
// kind stand in for a cast per kind, each of which fails slowly on every other component.
#include "platform/scene/Component.h"

#include <cstdint>

namespace Veltmoor::Platform
{

class UiPart : public Component
{
public:
    enum class Kind : std::uint8_t
    {
        Graphic,
        CanvasGroup,
        RectMask,
        LayoutGroup
    };

    Kind UiKind() const { return kind_; }

protected:
    explicit UiPart(Kind kind) : kind_(kind) {}

private:
    Kind kind_;
};

} // namespace Veltmoor::Platform
