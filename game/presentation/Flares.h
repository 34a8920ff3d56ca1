#pragma once
// Shines that run over buttons: each running streak moves along its own up direction and starts over
// from its resting place every flareMoveDelay seconds. A subclass decides which shines run (GetFlares),
// for example only those over something the player can afford.
#include "game/presentation/Flare.h"
#include "game/presentation/FlaresSettings.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Veltmoor
{

class Flares : public Platform::Component
{
public:
    void SetSettings(const FlaresSettings& settings) { this->settings = settings; }

    void Update() override;

    /// Starts `rect` running from its resting place (once; a second add is ignored).
    void AddFlare(Platform::RectTransform& rect);
    /// Stops it and puts it back at its resting place.
    void RemoveFlare(Platform::RectTransform& rect);
    const std::vector<Flare>& FlaresData() const { return flaresData; }

protected:
    /// Adds and removes the shines that should run now; called every frame before they move.
    virtual void GetFlares() = 0;

private:
    FlaresSettings settings;
    std::vector<Flare> flaresData;
};

} // namespace Veltmoor
