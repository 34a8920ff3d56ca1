/*
 * Animates one label from elapsed time: Initialize resets the state, Update moves and fades it,
 * and End tells the listener.
 */
#include "game/economy/Denomination.h"

#include "platform/render/TextRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace Veltmoor
{

void Denomination::Initialize(const std::string& value, Platform::Color tint)
{
    color = tint;
    elapsed = 0.0f;
    // The rise is measured from here, so the label must be placed before Initialize is called.
    startY = GetTransform().Position().y;
    running = true;
    if (!text) return;
    text->text = value;
    text->style.color = tint;
}

void Denomination::Update()
{
    if (!running) return;
    elapsed += GetTime().DeltaTime();
    const float t = std::min(elapsed / Seconds, 1.0f);
    // Out-quad: quick off the coin, slowing as it fades.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    Platform::Vector3 at = GetTransform().Position();
    at.y = startY + Rise * eased;
    GetTransform().SetPosition(at);
    if (text)
    {
        Platform::Color faded = color;
        // Full alpha for the first half, then linear to 0: at 0.6 seconds t is 0.75 and half the
        // alpha is left.
        faded.a = color.a * (t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f);
        text->style.color = faded;
    }
    if (t >= 1.0f)
    {
        // Cleared before End, so a listener may start the label again at once.
        running = false;
        End();
    }
}

} // namespace Veltmoor
