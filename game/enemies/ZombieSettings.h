#pragma once
// Tuning of one zombie size: its kind, its start pose, how many kills a stack of it yields, its jump sounds.
#include "game/enemies/EnemySettings.h"
#include "game/enemies/HitableType.h"
#include "game/foundation/ZombieSizeType.h"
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

class ZombieSettings final : public EnemySettings
{
public:
    static constexpr const char* AssetName = "ZombieSettings";

    ZombieSettings() = default;

    /// Reads the asset; throws ConfigurationError naming the field that is missing or mistyped.
    static ZombieSettings Read(const SettingsReader& reader);

    ::Veltmoor::HitableType HitableType() const { return hitableType; }
    ::Veltmoor::ZombieSizeType SizeType() const { return sizeType; }
    /// Euler angles in degrees of a zombie walking in from the left; the right side mirrors z.
    Platform::Vector3 StartRotation() const { return startRotation; }
    /// Kills one stack starting at this size yields when fully split (1, 3, 7, 15 for sizes 1 to 4).
    int ZombiesCountInStack() const { return zombiesCountInStack; }
    /// The clips, once bound (BindClips); empty before.
    const std::vector<const Platform::AudioClip*>& JumpClips() const { return jumpClip; }
    const std::vector<std::string>& JumpClipNames() const { return jumpClipNames; }

    /// Looks the named clips up in `clips`; a name it lacks is a ConfigurationError naming it. The clips
    /// must outlive these settings.
    void BindClips(const Platform::ClipLibrary& clips);
    /// For tests and code-built settings.
    void SetStartRotation(Platform::Vector3 rotation) { startRotation = rotation; }
    void SetSizeType(::Veltmoor::ZombieSizeType size) { sizeType = size; }
    void SetZombiesCountInStack(int count) { zombiesCountInStack = count; }
    void SetJumpClips(std::vector<const Platform::AudioClip*> clips) { jumpClip = std::move(clips); }
    void SetEnemy(float moveSpeed, float effectTime, float delayBetweenEffects, Platform::Color effectColor)
    {
        static_cast<EnemySettings&>(*this) =
            EnemySettings(moveSpeed, effectTime, delayBetweenEffects, effectColor);
    }

private:
    ::Veltmoor::HitableType hitableType = ::Veltmoor::HitableType::Zombie;
    ::Veltmoor::ZombieSizeType sizeType = ::Veltmoor::ZombieSizeType::Size1;
    Platform::Vector3 startRotation;
    int zombiesCountInStack = 1;
    std::vector<const Platform::AudioClip*> jumpClip;
    std::vector<std::string> jumpClipNames;
};

} // namespace Veltmoor
