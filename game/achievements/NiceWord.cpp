/*
 * Animates one praise word through a single showing. Initialize resets the state and activates the
 * object, Update then derives scale, height and opacity from the elapsed time, and at the end the
 * word deactivates itself and raises OnHid. The state is reset in full each time because the same
 * object is shown again from a pool.
 */
#include "game/achievements/NiceWord.h"

#include "platform/render/RenderSystem.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor::Achievements
{

void NiceWord::SetText(Platform::TextRenderer& label)
{
    text = &label;
    text->text.reserve(64);
}

void NiceWord::Initialize(const std::string& word, Platform::Color tint)
{
    color = tint;
    elapsed = 0.0f;
    // The height is taken from where the object stands, so the owner must place it before calling
    // Initialize.
    startY = GetTransform().Position().y;
    running = true;
    if (text)
    {
        text->text = word;
        text->style.color = tint;
    }
    GetTransform().SetLocalScale({0.4f, 0.4f, 1});
    GetGameObject().SetActive(true);
}

void NiceWord::PrepareGlyphs(std::string_view words)
{
    if (text) text->PrepareGlyphs(words);
}

float NiceWord::KeptOnScreen(float x, float scale) const
{
    // A zombie killed at the edge would leave half its praise off the screen.
    const auto* render = GetScene().GetSystem<Platform::RenderSystem>();
    if (!text || !render) return x;
    const Platform::Rect view = render->View().WorldBounds();
    const float half = text->Size().x * scale * 0.5f + ScreenMargin;
    // With no room for the word and both margins it is centred; std::clamp below needs its lower
    // bound not to exceed its upper one.
    if (2 * half >= view.width) return view.x + view.width * 0.5f;
    return std::clamp(x, view.x + half, view.x + view.width - half);
}

void NiceWord::Update()
{
    if (!running) return;
    elapsed += GetTime().DeltaTime();
    const float t = std::min(elapsed / Seconds, 1.0f);
    // A quick overshooting pop in the first fifth, then a slow drift that fades in its second half.
    const float pop = std::min(t / 0.2f, 1.0f);
    // Starts at 0, passes 1 and settles on 1: pop 0.5 gives 1 - 0.3375 + 0.425 = 1.0875, so a
    // scale of about 1.05.
    const float back = 1.0f + 2.7f * std::pow(pop - 1.0f, 3.0f) + 1.7f * std::pow(pop - 1.0f, 2.0f);
    const float scale = 0.4f + 0.6f * back;
    GetTransform().SetLocalScale({scale, scale, 1});
    Platform::Vector3 at = GetTransform().Position();
    // Measured from startY rather than added each frame, so the path does not depend on the frame
    // rate. The rise slows down: at t = 0.5 it has covered 0.75 of Rise.
    at.y = startY + Rise * (1.0f - (1.0f - t) * (1.0f - t));
    at.x = KeptOnScreen(at.x, scale);
    GetTransform().SetPosition(at);
    if (text)
    {
        Platform::Color faded = color;
        // Scales the tint's own alpha: full up to t = 0.5, half of it at 0.75, zero at 1.
        faded.a = color.a * (t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f);
        text->style.color = faded;
    }
    if (t < 1.0f) return;
    running = false;
    GetGameObject().SetActive(false);
    // Raised last, with the word already stopped and inactive, so a listener can pool it straight
    // away.
    onHid.Invoke(*this);
}

} // namespace Veltmoor::Achievements
