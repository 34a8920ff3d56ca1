#pragma once
// Tuning of the arena pieces: the edge activators' throw and layer, the ground's bounce and its sounds,
// the bounce walls' low band, the sides' appear sounds.
#include "platform/core/Vector3.h"

#include <string>
#include <vector>

namespace Veltmoor
{

namespace Platform
{
class AudioClip;
class ClipLibrary;
} // namespace Platform

class SettingsReader;

class ArenaSettings
{
public:
    static constexpr const char* AssetName = "ArenaSettings";

    /// Reads the asset; throws ConfigurationError naming the field that is missing or out of range.
    static ArenaSettings Read(const SettingsReader& reader);

    /// Physics layer a zombie's bodies take when they leave an edge activator.
    int ActivatorLayer() const { return activatorLayer; }
    /// Velocity change (m/s) given to every body of a zombie entering the left activator; the right one
    /// mirrors x.
    Platform::Vector3 PushForce() const { return pushForce; }
    /// Width of the activator and appear-sound triggers, world units.
    float EdgeTriggerWidth() const { return edgeTriggerWidth; }
    float ScreenPercentForGround() const { return screenPercentForGround; }
    /// Seconds before the same object may bounce on the ground again.
    float RepeatedHitTime() const { return repeatedHitTime; }
    /// Height above the screen's bottom edge below which a bounce wall throws up like the floor.
    float MinDistanceToGround() const { return minDistanceToGround; }

    /// The clips once bound (Bind); empty before.
    const std::vector<const Platform::AudioClip*>& HitClips() const { return hitClips; }
    const std::vector<const Platform::AudioClip*>& AppearZombieClips() const { return appearZombieClips; }
    /// Looks the named clips up; an unknown name is a ConfigurationError. `clips` must outlive this.
    void Bind(const Platform::ClipLibrary& clips);
    /// For tests.
    void SetRepeatedHitTime(float seconds) { repeatedHitTime = seconds; }
    void SetMinDistanceToGround(float distance) { minDistanceToGround = distance; }
    void SetActivator(int layer, Platform::Vector3 force)
    {
        activatorLayer = layer;
        pushForce = force;
    }

private:
    int activatorLayer = 0;
    Platform::Vector3 pushForce;
    float edgeTriggerWidth = 1.0f;
    float screenPercentForGround = 0.2f;
    float repeatedHitTime = 0.3f;
    float minDistanceToGround = 1.0f;
    std::vector<std::string> hitClipNames;
    std::vector<std::string> appearZombieClipNames;
    std::vector<const Platform::AudioClip*> hitClips;
    std::vector<const Platform::AudioClip*> appearZombieClips;
};

} // namespace Veltmoor
