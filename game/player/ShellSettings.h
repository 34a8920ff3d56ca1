#pragma once
// What one kind (and skin) of shell looks and flies like: its template, its picture, the hit effect, the
// speed and the sound of a volley. Names in the asset are looked up once, by Bind.
#include "game/presentation/ParticleEffectAsset.h"
#include "platform/render/TextureId.h"

#include <string>

namespace Veltmoor
{

namespace Platform
{
class AudioClip;
class ClipLibrary;
class TextureStore;
} // namespace Platform

class SettingsReader;

class ShellSettings
{
public:
    /// Reads "shellAsset", "skin", "hitEffect" {particleEffectsAsset, particleEffectType}, "moveSpeed"
    /// and "shootClip" from `reader`; a missing field, an empty name or a speed that is not positive is a
    /// ConfigurationError naming it.
    void ReadShell(const SettingsReader& reader);
    /// Finds the skin in `textures` and the clip in `clips`; an unknown name is a ConfigurationError.
    void BindShell(const Platform::TextureStore& textures, const Platform::ClipLibrary& clips,
                   const std::string& assetName);

    /// The template the shells of this kind are made from.
    const std::string& ShellAsset() const { return shellAsset; }
    Platform::TextureId Skin() const { return skin; }
    /// A shell skin chosen at run time; the next shell taken shows it.
    void ChangeShellSkin(Platform::TextureId sprite) { skin = sprite; }
    const ParticleEffectAsset& HitEffect() const { return hitEffect; }
    /// World units per second.
    float MoveSpeed() const { return moveSpeed; }
    const Platform::AudioClip* ShootClip() const { return shootClip; }

    /// For tests and tools: the values without an asset.
    void Set(std::string shellAsset, Platform::TextureId skin, ParticleEffectAsset hitEffect, float moveSpeed,
             const Platform::AudioClip* shootClip);

private:
    std::string shellAsset;
    std::string skinName, shootClipName;
    Platform::TextureId skin = Platform::NoTexture;
    ParticleEffectAsset hitEffect;
    float moveSpeed = 1.0f;
    const Platform::AudioClip* shootClip = nullptr;
};

} // namespace Veltmoor
