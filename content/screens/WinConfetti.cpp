/*
 * Builds two mirrored particle emitters on an overlay canvas and gives them, with the sound clip,
 * to a Confetti component. Nothing goes off by itself here: the poppers neither loop nor play on
 * awake, so starting them is left to that component.
 */
#include "content/screens/WinConfetti.h"

#include "game/presentation/Confetti.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiParticles.h"

#include <vector>

namespace Veltmoor::Screens
{

using namespace Platform;

namespace
{
// One popper at a lower corner (x 0 or 1), aimed up and in across the screen.
UiParticles& Popper(UiFactory& ui, RectTransform& canvas, const char* name, float x, std::uint64_t seed)
{
    RectTransform& rect = ui.Element(canvas, name);
    rect.Place({x, 0}, {x, 0}, {0.5f, 0.5f}, {x == 0 ? 40.0f : -40.0f, 420}, {10, 10});
    // A negative z angle turns clockwise, so the left popper leans right and the right one leans
    // left, both towards the middle.
    rect.GetTransform().SetLocalEulerAngles({0, 0, x == 0 ? -28.0f : 28.0f});
    UiParticles& burst = rect.GetGameObject().AddComponent<UiParticles>();
    burst.looping = false;
    burst.playOnAwake = false;
    // Real time: the win screens may slow the game's clock.
    burst.useUnscaledTime = true;
    burst.duration = 0.2f;
    burst.rateOverTime = 0;
    // 70 + 40 = 110 pieces, under the cap of 128 set below. The second burst at 0.12 has to stay
    // within the duration of 0.2.
    burst.bursts = {{0.0f, 70}, {0.12f, 40}};
    burst.shape = EmitterShape::Cone;
    burst.coneAngle = 30;
    burst.radius = 30;
    burst.startLifetime = {2.2f, 3.2f};
    burst.startSpeed = {1600, 3200};
    burst.startSize = {22, 38};
    burst.aspect = 0.55f;
    burst.startRotation = {0, 360};
    burst.angularVelocity = {-540, 540};
    burst.startColors = {Color::Hex(0xFFCC33), Color::Hex(0x56D8FF), Color::Hex(0xFF5A6E),
                         Color::Hex(0x3FCF6E), Color::Hex(0x8A79D6), Color::Hex(0xFFF6D5)};
    burst.drag = 1.6f;
    burst.gravity = 900;
    burst.maxParticles = 128;
    burst.seed = seed;
    return burst;
}
} // namespace

void WinConfetti::Build(Scene& scene)
{
    UiFactory ui(scene);
    Canvas& canvas = ui.OverlayCanvas(CanvasName, 30);
    RectTransform& root = canvas.GetRectTransform();
    // The seeds differ so that the two sides do not throw the same pattern.
    UiParticles& left = Popper(ui, root, "Left Popper", 0, 71);
    UiParticles& right = Popper(ui, root, "Right Popper", 1, 72);
    // Stays null without an audio system; the confetti is built either way.
    const AudioClip* clip = nullptr;
    if (const auto* audio = scene.GetSystem<AudioSystem>()) clip = audio->Clips().Find(ClipName);
    root.GetGameObject().AddComponent<Confetti>().SetParts({&left, &right}, clip);
}

} // namespace Veltmoor::Screens
