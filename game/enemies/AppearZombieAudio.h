#pragma once
// The trigger at a side edge that sounds each zombie once as it comes into view.
#include "game/foundation/Side.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Veltmoor
{

namespace Platform
{
class AudioClip;
class BoxCollider;
class Injector;
} // namespace Platform

class ArenaSettings;
class GameCameraData;
class RandomSource;

class AppearZombieAudio final : public Platform::Component
{
public:
    AppearZombieAudio(Side side, Platform::BoxCollider& box) : side(side), box(&box) {}

    void OnInject(Platform::Injector& injector) override;
    void Construct(const GameCameraData& camera, const ArenaSettings& settings, RandomSource& random);

    void OnTriggerEnter(Platform::Collider& other) override;

private:
    Side side;
    Platform::BoxCollider* box;
    const std::vector<const Platform::AudioClip*>* appearZombieClips = nullptr;
    RandomSource* random = nullptr;
};

} // namespace Veltmoor
