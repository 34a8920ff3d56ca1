#pragma once
// The effect template one effect service builds from (data/settings/<Service>Settings.json).
#include "game/presentation/ParticleEffectAsset.h"

namespace Veltmoor
{

class SettingsReader;

class ParticleEffectsSettings
{
public:
    ParticleEffectsSettings() = default;
    explicit ParticleEffectsSettings(ParticleEffectAsset asset) : particleEffectsAsset(std::move(asset)) {}

    /// Reads "particleEffectsAsset" (a template name) and "particleEffectType"; a missing field or an
    /// empty name is a ConfigurationError naming it.
    static ParticleEffectsSettings Read(const SettingsReader& reader);
    /// Just the two fields, as larger assets hold them (the shells' hit effect).
    static ParticleEffectAsset ReadAsset(const SettingsReader& reader);

    const ParticleEffectAsset& ParticleEffectsAsset() const { return particleEffectsAsset; }

private:
    ParticleEffectAsset particleEffectsAsset;
};

} // namespace Veltmoor
