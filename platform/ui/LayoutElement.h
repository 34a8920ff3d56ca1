#pragma once
// Tells the layout group above an element how to treat it: leave it alone, or give it a preferred size
// other than its current one.
#include "platform/scene/Component.h"

namespace Veltmoor::Platform
{

class LayoutElement final : public Component
{
public:
    /// An ignored element keeps its own placement and takes no room in the group.
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }
    /// Preferred sizes in local units; negative means "use the current size".
    float PreferredWidth() const { return preferredWidth_; }
    float PreferredHeight() const { return preferredHeight_; }
    void SetPreferredWidth(float width) { preferredWidth_ = width; }
    void SetPreferredHeight(float height) { preferredHeight_ = height; }

private:
    bool ignoreLayout_ = false;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
};

} // namespace Veltmoor::Platform
