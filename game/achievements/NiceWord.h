#pragma once
// One praise word over a kill: it pops up, drifts upward, fades, then parks itself and says so through
// OnHid so that its owner can pool it again.
#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>

namespace Veltmoor
{
namespace Platform
{
class TextRenderer;
}
} // namespace Veltmoor

namespace Veltmoor::Achievements
{

class NiceWord final : public Platform::Component
{
public:
    /// Seconds on screen, and how far it drifts up in world units.
    static constexpr float Seconds = 0.9f;
    static constexpr float Rise = 0.9f;
    /// World units kept free between a word and the screen's side.
    static constexpr float ScreenMargin = 0.25f;

    // Pooled, with one listener per showing: its list is made once, not in play.
    NiceWord() { onHid.Reserve(1); }

    /// Editor reference: the world-space label of the template. Room is made for a long word (in
    /// Russian two bytes a letter), so setting one in play allocates nothing.
    void SetText(Platform::TextRenderer& label);

    /// Shows `word` in `color` where the object stands, activates it and starts the animation.
    void Initialize(const std::string& word, Platform::Color color);
    /// Rasterises the glyphs of `words` at the size the word rests at, ahead of play.
    void PrepareGlyphs(std::string_view words);

    void Update() override;

    const Platform::TextRenderer* Text() const { return text; }
    Platform::Event<NiceWord&>& OnHid() { return onHid; }

private:
    float KeptOnScreen(float x, float scale) const;

    Platform::TextRenderer* text = nullptr;
    Platform::Color color = Platform::Color::White();
    float elapsed = 0.0f;
    float startY = 0.0f;
    bool running = false;
    Platform::Event<NiceWord&> onHid;
};

} // namespace Veltmoor::Achievements
