/*
 * Drives the boss along its chain of points and releases its volleys on the way. Move heads for
 * the current point, and on arrival ChangePoint picks the next one and copies that point's two
 * volley flags. Move spends the zombie flag and Shoot the shell flag, so each leg gives at most
 * one volley of its kind. The pause at either end of the chain stops movement, spin and zombie
 * throws together.
 */
#include "game/enemies/ThirdBoss.h"

#include "game/balance/RemoteLevelSettings.h"
#include "game/enemies/BossShell.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/GameCameraData.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Injector.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace Veltmoor
{

// Call before Start: the chain is built once from these extents and later changes do not reach it.
// The skin and its renderer are kept as pointers, so they must outlive their use here.
void ThirdBoss::SetThirdParts(std::vector<BossSpawnPoint> leftShootSpawnPoints,
                              std::vector<BossSpawnPoint> rightShootSpawnPoints, Platform::Transform& skin,
                              Platform::SpriteRenderer& skinRenderer, Platform::TextureId openEyeSkin,
                              Platform::TextureId closeEyeSkin, Platform::Vector2 extents)
{
    this->leftShootSpawnPoints = std::move(leftShootSpawnPoints);
    this->rightShootSpawnPoints = std::move(rightShootSpawnPoints);
    this->skin = &skin;
    this->skinRenderer = &skinRenderer;
    this->openEyeSkin = openEyeSkin;
    this->closeEyeSkin = closeEyeSkin;
    this->extents = extents;
}

void ThirdBoss::OnInject(Platform::Injector& injector)
{
    injector.Call(this, &ThirdBoss::Construct);
}

const ThirdBossSettings& ThirdBoss::Third() const
{
    if (!thirdSettings) throw ConfigurationError("ThirdBoss has no settings");
    return *thirdSettings;
}

// For w 5, h 10 and extents 1, 1, low is -4.2 and the points run (0, -4.2), (-4, -4.2), (-4, 9),
// (4, 9), (4, -4.2), (0, -4.2). First and last share a place but stay separate stops, which leaves
// the path open: the boss turns back there instead of circling.
std::vector<ThirdBossPoint> ThirdBoss::BuildChain(float w, float h, Platform::Vector2 extents)
{
    // The lower corners sit at 42 % of the half height below the centre: low enough to threaten the
    // turret, high enough that the boss never sits on it.
    const float low = 2.0f * h / 100.0f * -21.0f;
    const float ex = extents.x, ey = extents.y;
    return {
        {{0.0f, low}, BossSide::DownMiddle, false, false}, {{ex - w, low}, BossSide::LeftDown, false, true},
        {{ex - w, h - ey}, BossSide::UpLeft, true, false}, {{w - ex, h - ey}, BossSide::UpRight, true, false},
        {{w - ex, low}, BossSide::RightDown, false, true}, {{0.0f, low}, BossSide::DownMiddle, false, false},
    };
}

// Does nothing once the chain exists, so Move can call it again as a fallback. The first target is
// index 2, the upper left, and volleyAvailable is still false, so no zombies are thrown on that
// first leg.
void ThirdBoss::Start()
{
    if (!gameCameraData || !thirdBossPointChain.empty()) return;
    thirdBossPointChain =
        BuildChain(gameCameraData->HalfScreenWidth(), gameCameraData->HalfScreenHeight(), extents);
    currentBossPointIndex = 2;
    currentThirdBossPoint = thirdBossPointChain[2];
    isMoveToRight = isClockwisePoints = false;
}

void ThirdBoss::ShowBoss()
{
    const float h = gameCameraData ? gameCameraData->HalfScreenHeight() : GetTransform().Position().y;
    // The same height as the chain's upper points, so the first leg to the upper left runs level.
    StartRoutine(FlyIn({0.0f, h - extents.y, GetTransform().Position().z}));
}

void ThirdBoss::Showed()
{
    ShowEyes(true);
    InvokeShowedEvent();
}

void ThirdBoss::ShowEyes(bool open)
{
    eyesOpen = open;
    if (skinRenderer) skinRenderer->material.mainTexture = open ? openEyeSkin : closeEyeSkin;
}

void ThirdBoss::Move()
{
    if (thirdBossPointChain.empty()) Start();
    if (thirdBossPointChain.empty()) return;
    const ThirdBossSettings& settings = Third();
    if (isMoveDelay)
    {
        moveDelayTimer += DeltaTime();
        // Leaving here holds the whole boss still during the pause, including its spin and its
        // zombie volley.
        if (moveDelayTimer < settings.MoveDelay()) return;
        ShowEyes(true);
        moveDelayTimer = 0.0f;
        isMoveDelay = false;
    }
    const Platform::Vector2 at =
        MoveToward(currentThirdBossPoint.pointPosition, settings.MoveSpeed() * DeltaTime());
    // Arrival may switch the target before the volley check below, which then uses the new point's
    // side and flags with the position just reached.
    if (Platform::Vector2::Distance(at, currentThirdBossPoint.pointPosition) < 0.01f) ChangePoint();

    if (skin)
    {
        Platform::Vector3 euler = skin->LocalEulerAngles();
        euler.z += isMoveToRight ? settings.RotateSpeed() : -settings.RotateSpeed();
        skin->SetLocalEulerAngles(euler);
    }

    // The x only has to be within 0.1 of the line, since a frame's step rarely lands on it
    // exactly. If the screen is full the flag stays set, so the volley can still come while the
    // boss is within that band.
    if (remoteLevelSettings && StacksCount() < remoteLevelSettings->MaxOnScreen() && volleyAvailable &&
        (currentThirdBossPoint.side == BossSide::UpLeft || currentThirdBossPoint.side == BossSide::UpRight) &&
        std::abs(at.x - settings.ZombieSpawnPointPosX()) < 0.1f)
        ThrowZombieVolley();
}

void ThirdBoss::ChangePoint()
{
    const int last = static_cast<int>(thirdBossPointChain.size()) - 1;
    // Going down from 2 the index passes 1 and 0; the next step gives -1, which is put back to 0
    // with the direction flipped. After the pause the boss is already at point 0, so the next Move
    // goes straight on to 1. At the other end 6 becomes 5 and the index counts down again.
    currentBossPointIndex += isClockwisePoints ? 1 : -1;
    if (currentBossPointIndex > last || currentBossPointIndex < 0)
    {
        // An end of the U: the point just reached stays current, so after the pause the boss turns back.
        const bool atStart = currentBossPointIndex < 0;
        currentBossPointIndex = atStart ? 0 : last;
        isClockwisePoints = isMoveToRight = atStart;
        isMoveDelay = true;
        ShowEyes(false);
    }
    currentThirdBossPoint = thirdBossPointChain[static_cast<std::size_t>(currentBossPointIndex)];
    // The flags belong to the point now headed for: zombies are armed on the way to an upper
    // corner, shells on the way to a lower one.
    volleyAvailable = currentThirdBossPoint.volleyZombieAvailable;
    volleyShootAvailable = currentThirdBossPoint.volleyShellsAvailable;
}

// Makes one attempt per spawn point and stops early once the stack limit is reached. Move has
// already checked remoteLevelSettings, which is used here without a test.
void ThirdBoss::ThrowZombieVolley()
{
    const int maxOnScreen = remoteLevelSettings->MaxOnScreen();
    for (std::size_t i = 0; i < spawnPoints.size(); ++i)
    {
        SpawnZombie(false);
        if (StacksCount() >= maxOnScreen)
        {
            lastSpawnPointIndex = 0;
            break;
        }
    }
    volleyAvailable = false;
}

void ThirdBoss::Shoot()
{
    if (!volleyShootAvailable || !thirdSettings) return;
    const Platform::Vector3 at = GetTransform().Position();
    // With a line at y 2 the volley fires strictly between 1.9 and 2.1; outside that band the flag
    // is kept for a later frame.
    if (std::abs(at.y - thirdSettings->ShellSpawnPointPosY()) >= 0.1f) return;
    // Each side fires from the points facing the middle of the screen.
    if (currentThirdBossPoint.side == BossSide::LeftDown)
        FireVolley(rightShootSpawnPoints);
    else if (currentThirdBossPoint.side == BossSide::RightDown)
        FireVolley(leftShootSpawnPoints);
    else
        return;
    volleyShootAvailable = false;
}

void ThirdBoss::FireVolley(const std::vector<BossSpawnPoint>& points)
{
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        // The index carries over between volleys and is shared by both sides' lists, so it may lie
        // past the end of this one. After a volley from 2 points it is 2; a list of 3 then fires
        // points 2, 0 and 1, still each once.
        if (lastSpawnShootIndex >= static_cast<int>(points.size())) lastSpawnShootIndex = 0;
        const BossSpawnPoint& point = points[static_cast<std::size_t>(lastSpawnShootIndex)];
        ++lastSpawnShootIndex;
        // The index has already moved on, so an empty point costs its turn without stalling the
        // volley.
        if (!point.spawnPoint) continue;
        if (BossShell* shell = FireShell(*point.spawnPoint))
            shell->Push(point.pushDirection * point.pushForce);
    }
}

} // namespace Veltmoor
