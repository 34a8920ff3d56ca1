/*
 * Builds a turret that floats on a hover pod with two jets. Build wraps the pod and the flames
 * around the shared steps of Turret: Begin makes body and gun, AddSprite hangs the extra pictures,
 * Finish adds collision, animation and shooting. Both registrations use the same Build and differ
 * only in the name and the body picture.
 */
#include "content/templates/PinkTurret.h"

#include "content/templates/Turret.h"
#include "game/player/PinkTurretAnimations.h"
#include "platform/render/BlendMode.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <vector>

namespace Veltmoor::Templates
{

namespace
{
// Travel in one frame from which the jets burn long: about 2.4 world units a second at 60 frames.
constexpr float minDistanceForBigFire = 0.04f;

// Begin has to run first, since it makes the Graphic object the other sprites hang from, and
// Finish last, since it passes on the list of sprites gathered until then.
void Build(Platform::GameObject& root, const TurretLook::Textures& textures, Platform::TextureId body)
{
    // The pod hovers over the ground by the small flame's length.
    const float podBottom = TurretLook::SmallFlameLength - 0.04f;
    const float podTop = podBottom + TurretLook::HoverPodSize.y;
    // The body starts 0.08 below the pod's top, so the two overlap without a gap; the body's
    // higher order covers the seam.
    Turret::Parts parts = Turret::Begin(root, textures, body, podTop - 0.08f);
    Turret::AddSprite(parts, "HoverPod", textures.hoverPod, TurretLook::HoverPodSize,
                      {0, podBottom + TurretLook::HoverPodSize.y / 2, 0}, 15);
    std::vector<Platform::SpriteRenderer*> fires;
    // The flames go through AddSprite, so they also join the turret's skins. Order 5 puts them
    // behind the pod at 15.
    for (const float side : {-1.0f, 1.0f})
    {
        // Hung from the nozzle: the picture's top edge at the pod's bottom.
        Platform::SpriteRenderer& fire = Turret::AddSprite(
            parts, side < 0 ? "LeftFire" : "RightFire", textures.smallFlame, TurretLook::FlameSize,
            {side * TurretLook::NozzleOffsetX, podBottom + 0.02f, 0}, 5);
        // With the pivot on the top edge, a taller flame grows downward and stays attached to the
        // nozzle.
        fire.pivot = {0.5f, 1.0f};
        fire.blend = Platform::BlendMode::Additive;
        fires.push_back(&fire);
    }
    auto& animations = root.AddComponent<PinkTurretAnimations>();
    animations.SetFires(std::move(fires), textures.smallFlame, textures.bigFlame, minDistanceForBigFire);
    Turret::Finish(parts, textures, animations);
}
} // namespace

void PinkTurret::Register(Platform::Scene& scene, Platform::TextureStore& textures)
{
    const TurretLook::Textures looks = TurretLook::Load(textures);
    scene.RegisterTemplate(Name, [looks](Platform::GameObject& root) { Build(root, looks, looks.pinkBody); });
}

// `name` serves both as the template's name and as the name of the painted body picture, so each
// repaint needs its own. The other pictures are the ones Register uses.
void PinkTurret::RegisterRepainted(Platform::Scene& scene, Platform::TextureStore& textures,
                                   const std::string& name, Platform::Color body)
{
    const TurretLook::Textures looks = TurretLook::Load(textures);
    const Platform::TextureId painted = TurretLook::LoadBody(textures, body, name);
    scene.RegisterTemplate(name,
                           [looks, painted](Platform::GameObject& root) { Build(root, looks, painted); });
}

} // namespace Veltmoor::Templates
