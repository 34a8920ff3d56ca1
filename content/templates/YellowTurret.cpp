/*
 * Assembles the tracked turret on a template root, with either the stock yellow body or a
 * repainted one. Both registrations load the pictures up front and capture them by value, so the
 * shared builder later needs only a root. The builder has Turret lay the common parts, adds the
 * tracks, and then lets Turret finish.
 */
#include "content/templates/YellowTurret.h"

#include "content/templates/Turret.h"
#include "game/player/YellowTurretAnimations.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Templates
{

namespace
{
void Build(Platform::GameObject& root, const TurretLook::Textures& textures, Platform::TextureId body)
{
    // The body sits a little into the tracks, so no gap shows between them.
    const float tracksTop = TurretLook::TracksSize.y;
    Turret::Parts parts = Turret::Begin(root, textures, body, tracksTop - 0.06f);
    // Centred at half its height, the track sprite spans from the ground at 0 up to tracksTop.
    Turret::AddSprite(parts, "Tracks", textures.tracks, TurretLook::TracksSize, {0, tracksTop / 2, 0}, 15);
    // Finish comes last, when parts already counts the tracks among its skins.
    Turret::Finish(parts, textures, root.AddComponent<YellowTurretAnimations>());
}
} // namespace

void YellowTurret::Register(Platform::Scene& scene, Platform::TextureStore& textures)
{
    const TurretLook::Textures looks = TurretLook::Load(textures);
    scene.RegisterTemplate(Name,
                           [looks](Platform::GameObject& root) { Build(root, looks, looks.yellowBody); });
}

void YellowTurret::RegisterRepainted(Platform::Scene& scene, Platform::TextureStore& textures,
                                     const std::string& name, Platform::Color body)
{
    const TurretLook::Textures looks = TurretLook::Load(textures);
    const Platform::TextureId painted = TurretLook::LoadBody(textures, body, name);
    scene.RegisterTemplate(name,
                           [looks, painted](Platform::GameObject& root) { Build(root, looks, painted); });
}

} // namespace Veltmoor::Templates
