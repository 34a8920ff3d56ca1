/*
 * Spreads a per-second shell count over a repeating cycle of volleys and fires them through the
 * shoot system. Initialize builds the cycle, ChangeShootSystemState opens the gun, and Shoot,
 * called once a frame, steps shootCount through shellsArray.
 */
#include "game/player/PlayerGun.h"

#include "game/player/CommonShootSystem.h"
#include "game/player/ShootData.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace Veltmoor
{

void PlayerGun::Construct(const ::Veltmoor::PlayerShellSettings& settings)
{
    playerShellSettings = &settings;
    volley.ShellSettings = &settings;
}

void PlayerGun::SetParts(Platform::Transform& shootPoint, float shellOffsetX)
{
    volley.ChangeShootPoints({&shootPoint});
    volley.ShellsOffsetX = shellOffsetX;
}

void PlayerGun::Initialize(int shellsPerSecond, int firepower, CommonShootSystem& commonShootSystem)
{
    this->commonShootSystem = &commonShootSystem;
    this->firepower = firepower;
    // At least 1, so the delay below never divides by zero.
    clampedShellsPerSecond = std::clamp(shellsPerSecond, 1, MaxRowsInSecond);
    shootDelay = OneSecond / static_cast<float>(clampedShellsPerSecond);
    shellsArray.assign(static_cast<std::size_t>(clampedShellsPerSecond), 0);
    // Counts the unclamped rate: 23 gives three rows of 3 and seven of 2, while 4 gives four rows
    // of 1, fired 0.25 s apart.
    for (int i = 0; i < shellsPerSecond; ++i)
        ++shellsArray[static_cast<std::size_t>(i % MaxRowsInSecond)];
    // A cycle that shrank (a lower rate than before) starts over rather than read past its end.
    if (shootCount >= clampedShellsPerSecond) shootCount = 0;
}

bool PlayerGun::Shoot()
{
    return Shoot(GetTime().DeltaTime());
}

bool PlayerGun::Shoot(float deltaTime)
{
    if (!enable || !commonShootSystem || shellsArray.empty()) return false;
    shootTimer += deltaTime;
    if (shootTimer < shootDelay) return false;
    shootTimer = 0.0f;
    volley.ShellsInRow = shellsArray[static_cast<std::size_t>(shootCount)];
    volley.Firepower = firepower;
    commonShootSystem->Shoot(volley);
    shootCount = (shootCount + 1) % clampedShellsPerSecond;
    return true;
}

void PlayerGun::ChangeShootSystemState(bool state)
{
    enable = state;
    // The first volley after enabling waits a full shootDelay; shootCount is kept, so the cycle
    // resumes where it stopped.
    shootTimer = 0.0f;
}

} // namespace Veltmoor
