#pragma once
// The ground along the bottom edge: bounces falling "Dead Zone" bodies up, at most once per
// repeatedHitTime for each object, with dust, a camera shake by the lander's size and a thud. The dust
// comes from a small ring of puffs built once and replayed where each body lands, so a landing costs no
// object and no allocation.
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>
#include <vector>

namespace Veltmoor
{

namespace Platform
{
class AudioClip;
class BoxCollider;
class ParticleSystem;
class Injector;
} // namespace Platform

class ArenaSettings;
class GameCameraData;
class RandomSource;

class Ground final : public Platform::Component
{
public:
    /// Puffs kept for replay: more landings than this within a puff's life (about half a second) cut
    /// the oldest puff short.
    static constexpr std::size_t DustRingSize = 12;

    /// `box` is the unit-sized collision box whose object is scaled to the ground's extent (the resize
    /// target), below this object; `dustParticles` names the template of the puff played where a body
    /// lands (empty: none), a stopped particle system.
    Ground(Platform::BoxCollider& box, std::string dustParticles);

    Platform::BoxCollider& Box() const { return *box; }

    void OnInject(Platform::Injector& injector) override;
    /// Spans the screen width, centred on the bottom edge, screenPercentForGround of the height tall.
    void Construct(const GameCameraData& camera, const ArenaSettings& settings, RandomSource& random);

    /// Objects that bounced within the last repeatedHitTime.
    std::size_t RecentHits() const { return hitObjects.size(); }
    bool HearsContactsBelow() const override { return true; }

    void Start() override;
    void OnCollisionEnter(const Platform::Collision& collision) override;
    void Update() override;

private:
    struct HitObjectData
    {
        Platform::Handle<Platform::GameObject> hitObject;
        float repeatHitTimer = 0.0f;
    };

    Platform::BoxCollider* box;
    Platform::Transform* resizeTarget;
    std::string dustParticles;
    float repeatedHitTime = 0.0f;
    const std::vector<const Platform::AudioClip*>* hitClips = nullptr;
    RandomSource* random = nullptr;
    std::vector<HitObjectData> hitObjects;
    std::vector<Platform::Handle<Platform::ParticleSystem>> dust;
    std::size_t nextDust = 0;

    void PlayDust(Platform::Vector2 point);
};

} // namespace Veltmoor
