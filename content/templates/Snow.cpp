/*
 * Sets up a looping particle system that rains soft discs down the screen. Everything is plain
 * configuration on one object: an upside-down cone emitter, slow random speeds and sizes, and two
 * pale colours. The system does not start by itself, so whoever builds the template has to play
 * it.
 */
#include "content/templates/Snow.h"

#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/TextureStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Templates
{

using namespace Platform;

void Snow::Register(Scene& scene, TextureStore& textures)
{
    const TextureId flake = textures.SoftDisc();
    scene.RegisterTemplate(Name,
                           [flake](GameObject& root)
                           {
                               // The emitter's up points down the screen: flakes leave the top edge and fall
                               // through the zone.
                               root.GetTransform().SetEulerAngles({0, 0, 180});
                               auto& snow = root.AddComponent<ParticleSystem>();
                               snow.material.mainTexture = flake;
                               snow.blend = BlendMode::Normal;
                               snow.sortingLayer = SortingLayer::Effects;
                               snow.orderInLayer = 20;
                               snow.shape = EmitterShape::Cone;
                               // A narrow cone, so the flakes stray only a little from straight
                               // down.
                               snow.coneAngle = 12.0f;
                               snow.radius = 5.4f; // the blizzard widens it to the screen
                               snow.rateOverTime = 45.0f;
                               // At 45 flakes a second living 8 seconds on average, about 360 are
                               // alive at once. The cap leaves little room: a higher rate or a
                               // longer life would need a higher cap too.
                               snow.maxParticles = 400;
                               // Together with the speed this sets how far a flake falls: at least
                               // 7 * 1.6 = 11.2 units, at most 9 * 2.8 = 25.2.
                               snow.startLifetime = {7.0f, 9.0f};
                               snow.startSpeed = {1.6f, 2.8f};
                               snow.startSize = {0.06f, 0.17f};
                               // The range runs through zero, so flakes turn either way.
                               snow.angularVelocity = {-40.0f, 40.0f};
                               snow.startColorA = Color::Hex(0xFFFFFF, 0.9f);
                               snow.startColorB = Color::Hex(0xCFEFFF, 0.7f);
                               snow.looping = true;
                               snow.playOnAwake = false;
                           });
}

} // namespace Veltmoor::Templates
