#pragma once
// The floating label of a collected coin ("10$" in the face's colour): it rises and fades on its own and
// reports the end of that through OnEnd, so its holder can pool it again.
#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <string>

namespace Veltmoor
{

namespace Platform
{
class TextRenderer;
}

class Denomination final : public Platform::Component
{
public:
    // The holder listens from each showing to its end, again each time the pool hands the label out.
    Denomination() { onEnd.Reserve(1); }

    /// Seconds of the rise and fade, and how far it rises in world units.
    static constexpr float Seconds = 0.8f;
    static constexpr float Rise = 1.1f;

    /// Editor reference, given by the template: the world-space text on this object or below it.
    void SetText(Platform::TextRenderer& label) { text = &label; }

    /// Shows `value` in `color` from where the object stands now, and starts the rise.
    void Initialize(const std::string& value, Platform::Color color);
    /// The animation is over: raises OnEnd.
    void End() { onEnd.Invoke(*this); }

    const Platform::TextRenderer* Text() const { return text; }
    Platform::Event<Denomination&>& OnEnd() { return onEnd; }

    void Update() override;

private:
    Platform::TextRenderer* text = nullptr;
    Platform::Color color = Platform::Color::White();
    float elapsed = 0.0f;
    float startY = 0.0f;
    bool running = false;
    Platform::Event<Denomination&> onEnd;
};

} // namespace Veltmoor
