#pragma once
// The third boss kind: travels back and forth along a U of six points around the screen, pausing with
// closed eyes at each end, spinning its skin as it goes. It throws a zombie volley while crossing a given
// x on the upper edge and pushes a shell volley out while crossing a given y on a side.
#include "game/enemies/Boss.h"
#include "game/enemies/ThirdBossPoint.h"
#include "game/enemies/ThirdBossSettings.h"
#include "platform/render/TextureId.h"

#include <vector>

namespace Veltmoor
{

namespace Platform
{
class Injector;
class SpriteRenderer;
} // namespace Platform

class ThirdBoss final : public Boss
{
public:
    /// Editor references, given by the template: the shoot points used on each side, the spinning skin
    /// with its renderer and its two pictures, and the half extents its chain is inset by (its round
    /// box, or the reach of what sticks out of it).
    void SetThirdParts(std::vector<BossSpawnPoint> leftShootSpawnPoints,
                       std::vector<BossSpawnPoint> rightShootSpawnPoints, Platform::Transform& skin,
                       Platform::SpriteRenderer& skinRenderer, Platform::TextureId openEyeSkin,
                       Platform::TextureId closeEyeSkin, Platform::Vector2 extents);

    void OnInject(Platform::Injector& injector) override;
    /// Injection method; the settings must outlive the boss.
    void Construct(const ThirdBossSettings& settings) { thirdSettings = &settings; }

    const char* KindName() const override { return "ThirdBoss"; }
    const BossSettings& GetBossSettings() const override { return Third(); }

    /// Glides to the top centre.
    void ShowBoss() override;
    void Move() override;
    void CountToSpawn() override {}
    void Shoot() override;

    /// The chain for a screen of half width `w` and half height `h`, for a box of half extents `extents`.
    static std::vector<ThirdBossPoint> BuildChain(float w, float h, Platform::Vector2 extents);
    const std::vector<ThirdBossPoint>& Chain() const { return thirdBossPointChain; }
    int CurrentPointIndex() const { return currentBossPointIndex; }
    bool IsMoveDelay() const { return isMoveDelay; }
    bool EyesOpen() const { return eyesOpen; }

    /// Builds the chain on its first frame.
    void Start() override;

protected:
    void Showed() override;

private:
    const ThirdBossSettings& Third() const;
    void ChangePoint();
    void ShowEyes(bool open);
    void ThrowZombieVolley();
    void FireVolley(const std::vector<BossSpawnPoint>& points);

    const ThirdBossSettings* thirdSettings = nullptr;
    std::vector<BossSpawnPoint> leftShootSpawnPoints, rightShootSpawnPoints;
    Platform::Transform* skin = nullptr;
    Platform::SpriteRenderer* skinRenderer = nullptr;
    Platform::TextureId openEyeSkin = Platform::NoTexture, closeEyeSkin = Platform::NoTexture;
    Platform::Vector2 extents{1.0f, 1.0f};
    std::vector<ThirdBossPoint> thirdBossPointChain;
    ThirdBossPoint currentThirdBossPoint;
    int currentBossPointIndex = 2;
    int lastSpawnShootIndex = 0;
    float moveDelayTimer = 0.0f;
    bool isMoveDelay = false;
    bool volleyAvailable = false;
    bool volleyShootAvailable = true;
    bool isMoveToRight = false;
    bool isClockwisePoints = false;
    bool eyesOpen = true;
};

} // namespace Veltmoor
