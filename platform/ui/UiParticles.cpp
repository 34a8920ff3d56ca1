#include "platform/ui/UiParticles.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenMap.h"
#include "platform/ui/UiPainter.h"

#include <array>

namespace Veltmoor::Platform
{

namespace
{
// `from`'s local plane in `to`'s, sampled at three points: UI transforms only turn about z, so the map
// is affine, and sampling needs no inverse of a pose that may be scaled to nothing mid-tween.
Affine2 Between(const Transform& from, const Transform& to)
{
    const auto map = [&](Vector2 p) {
        return to.InverseTransformPoint(from.TransformPoint({p.x, p.y, 0})).XY();
    };
    const Vector2 o = map({0, 0}), x = map({1, 0}) - o, y = map({0, 1}) - o;
    Affine2 m;
    m.a = x.x;
    m.b = x.y;
    m.c = y.x;
    m.d = y.y;
    m.t = o;
    return m;
}

} // namespace

UiParticles::UiParticles()
{
    raycastTarget_ = false;
    startSpeed = 300.0f;
    startSize = 24.0f;
    boxSize = {100.0f, 100.0f};
}

void UiParticles::Awake()
{
    Graphic::Awake();
    simulation_.Reseed(seed);
    simulation_.EnsurePool();
    if (playOnAwake) Play();
}

void UiParticles::Reseed(std::uint64_t newSeed)
{
    seed = newSeed;
    simulation_.Reseed(seed);
}

Affine2 UiParticles::EmitterPlacement()
{
    if (!worldSpace) return Affine2::Identity();
    RectTransform& rt = GetRectTransform();
    rt.Refresh(); // a layout change this frame must move the emitter before anything is born
    const Canvas* canvas = rt.RootCanvas();
    if (!canvas || &canvas->GetGameObject() == &GetGameObject()) return Affine2::Identity();
    return Between(GetTransform(), canvas->GetTransform());
}

void UiParticles::Emit(int count)
{
    simulation_.Emit(count, EmitterPlacement());
}

void UiParticles::Simulate(float seconds)
{
    simulation_.Simulate(seconds, GravityVector(), EmitterPlacement());
}

void UiParticles::Update()
{
    const Time& time = GetTime();
    Simulate(useUnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
}

void UiParticles::Paint(UiPainter& painter)
{
    const std::span<const Particle> particles = simulation_.Particles();
    if (particles.empty()) return;
    UiPainter::Space toScreen = painter.GetSpace();
    if (worldSpace)
        if (Canvas* canvas = GetRectTransform().RootCanvas())
            toScreen = ScreenMapOf(canvas->GetRectTransform());
    const Color tint = FinalColor();
    // Texture space has v down; quads go counter-clockwise from the lower left.
    static constexpr std::array<Vector2, 4> uv{Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}, Vector2{0, 0}};
    for (const Particle& p : particles)
    {
        Color color;
        Vector2 half;
        if (!simulation_.Look(p, tint, color, half)) continue;
        const Vector2 right = Vector2{half.x, 0.0f}.Rotated(p.rotation);
        const Vector2 up = Vector2{0.0f, half.y}.Rotated(p.rotation);
        const std::array<Vector2, 4> corners{
            toScreen.Apply(p.position - right - up), toScreen.Apply(p.position + right - up),
            toScreen.Apply(p.position + right + up), toScreen.Apply(p.position - right + up)};
        painter.ScreenQuad(corners, uv, color, texture_);
    }
}

} // namespace Veltmoor::Platform
