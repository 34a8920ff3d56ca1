#pragma once
// Pins a side wall of the arena to the left or right screen edge when it is created.
#include "game/foundation/GameCameraData.h"
#include "game/foundation/Side.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

class PlatformLock : public Platform::Component
{
public:
    explicit PlatformLock(Side side = Side::Left) : side(side) {}

    /// Injection method: the screen extent to pin to. The data must outlive this component.
    void Initialize(GameCameraData& gameCameraData) { this->gameCameraData = &gameCameraData; }
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &PlatformLock::Initialize); }

    /// Moves the object to x = +half width for Right, −half width otherwise; y and z stay.
    void Awake() override;

private:
    Side side;
    const GameCameraData* gameCameraData = nullptr;
};

} // namespace Veltmoor
