/*
 * Keeps two things apart: the saved count of owned cannons, changed by rewards, bonuses and lost
 * levels, and the list of cannon objects in the scene, filled through Append. Construct must come
 * first, as it loads the count and connects the signals. Each frame Update drops cannons that are
 * gone, turns the others about the target, sets their layer and scale by depth, and calls Shoot,
 * which lets them fire in turn on a shared timer.
 */
#include "game/bonuses/SmallCannons.h"

#include "game/bonuses/SmallCannon.h"
#include "game/bonuses/SmallCannonsSettings.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/Loader.h"
#include "game/foundation/SaveWriteError.h"
#include "game/foundation/Saver.h"
#include "game/foundation/events/SmallCannonBonusEvent.h"
#include "game/level/Level.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor
{

namespace
{
// Turns about the y axis and keeps the height: (1, 0, 0) turned by 90 degrees becomes (0, 0, -1).
Platform::Vector3 RotateAboutUp(Platform::Vector3 v, float degrees)
{
    const float a = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}
} // namespace

void SmallCannons::Construct(Level& gameLevel, const SmallCannonsSettings& cannonsSettings,
                             Platform::DataFolder& saves)
{
    level = &gameLevel;
    settings = &cannonsSettings;
    folder = &saves;
    data = Loader::LoadWithCrypto<SmallCannonsData>(saves, settings->saveLoadSettings);
    // Brings a saved count outside the limits back into them: 7 saved under a cap of 4 loads as 4.
    data.CannonsCount = std::clamp(data.CannonsCount, 0, settings->maxCannons);
    cannons.reserve(static_cast<std::size_t>(std::max(settings->maxCannons, 0)));
    rewarding = level->OnRewarding().Connect<&SmallCannons::EndLevel>(this);
    lost = level->OnLevelLose().Connect<&SmallCannons::ClearCannons>(this);
    if (EventsBus* bus = EventsBus::Instance()) bonus = bus->Subscribe<&SmallCannons::Bonus>(this);
}

bool SmallCannons::IsMaxCannons() const
{
    // Looks at the cannons present, while AddCannon checks the saved count; the two differ until
    // the owned cannons have been made.
    return settings && static_cast<int>(cannons.size()) >= settings->maxCannons;
}

void SmallCannons::AddCannon()
{
    if (!settings || data.CannonsCount >= settings->maxCannons) return;
    ++data.CannonsCount;
    Save();
}

void SmallCannons::Bonus(const SmallCannonBonusEvent&)
{
    // The count first, then the view: the cannon it makes is the difference the count now shows.
    AddCannon();
    // Raised at the cap too, when the count has not changed, so a listener cannot take it as proof
    // of one more cannon.
    OnCannonGranted.Invoke();
}

void SmallCannons::EndLevel()
{
    // With minLevelForGet at 3, a CurrentLevel of 2 adds nothing and 3 adds one.
    if (level && level->CurrentLevel() >= settings->minLevelForGet) AddCannon();
}

void SmallCannons::ClearCannons()
{
    // Handles whose cannon is already gone are skipped.
    for (const Cannon& cannon : cannons)
        if (::Veltmoor::SmallCannon* c = cannon.SmallCannon.Get()) GetScene().Destroy(c->GetGameObject());
    cannons.clear();
    shootingCannonIndex = 0;
    data.CannonsCount = 0;
    Save();
}

void SmallCannons::Append(::Veltmoor::SmallCannon& cannon)
{
    cannons.push_back(
        {Platform::Handle<::Veltmoor::SmallCannon>(cannon), cannon.GetTransform().Position().z});
}

void SmallCannons::InitializeShootingCannon()
{
    shootingCannonIndex = 0;
}

void SmallCannons::Update()
{
    if (!settings) return;
    // Must come before the loop, which uses each handle's cannon without testing it.
    std::erase_if(cannons, [](const Cannon& c) { return !c.SmallCannon; });
    const float dt = GetTime().DeltaTime();
    const Platform::Vector3 centre = targetPoint ? targetPoint->Position() : GetTransform().Position();
    for (Cannon& cannon : cannons)
    {
        ::Veltmoor::SmallCannon* c = cannon.SmallCannon.Get();
        Platform::Transform& t = c->GetTransform();
        cannon.LastZPosition = t.Position().z;
        // The angle is in degrees per second: a speed of 90 and a frame of 0.02 s turn the cannon
        // by 1.8 degrees.
        t.SetPosition(centre + RotateAboutUp(t.Position() - centre, dt * settings->speedRotation));
        t.SetEulerAngles({0, 0, 0}); // its sprites keep facing the camera
        const float z = t.Position().z;
        // Negative z is the near side. At exactly 0 the sprites keep the layer they had.
        if (z != 0)
            for (Platform::SpriteRenderer* sprite : c->Renderer())
                sprite->sortingLayer = z < 0 ? settings->forwardSortingLayer : settings->backSortingLayer;
        // The direction of travel decides, not the depth itself: a cannon moving away shrinks
        // towards minSize, any other grows towards maxSize.
        const Platform::Vector3 goal = z > cannon.LastZPosition ? settings->minSize : settings->maxSize;
        // The share of the remaining difference covered in this frame: speed 2 and 0.1 s give 0.2,
        // so a scale of 1 heading for 0.5 becomes 0.9. The upper limit keeps a long frame from
        // overshooting the goal.
        const float k = std::clamp(dt * settings->speedChangingSize, 0.0f, 1.0f);
        const Platform::Vector3 s = t.LocalScale();
        t.SetLocalScale(s + (goal - s) * k);
        // Runs once per cannon, so three cannons and a frame of 0.02 s add 0.06 to the timer, and
        // a maxShootDelay of 3 passes in about one second.
        Shoot(dt);
    }
}

void SmallCannons::Shoot(float deltaTime)
{
    if (!level || level->LevelState() != LevelState::Game || cannons.empty()) return;
    shootTimer += deltaTime;
    // The list may have shrunk since the last shot, so the index is checked before it is used.
    if (shootingCannonIndex >= static_cast<int>(cannons.size())) shootingCannonIndex = 0;
    ::Veltmoor::SmallCannon* turn = cannons[static_cast<std::size_t>(shootingCannonIndex)].SmallCannon.Get();
    // A busy cannon holds up the whole group, but the timer keeps running, so the shot can follow
    // as soon as its shell is gone.
    if (shootTimer < settings->maxShootDelay || (turn && turn->IsShooting())) return;
    shootTimer = 0;
    if (turn) turn->Fire();
    // The turn passes on even when Fire found no enemy; after the last cannon it returns to the
    // first.
    shootingCannonIndex = (shootingCannonIndex + 1) % static_cast<int>(cannons.size());
}

// A failed write is logged and goes no further. The count in memory stands, and as the whole
// record is written each time, the next save that succeeds includes it.
void SmallCannons::Save()
{
    try
    {
        Saver::SaveWithCrypto(*folder, data, settings->saveLoadSettings);
    }
    catch (const SaveWriteError& e)
    {
        Platform::Log::Error("the small cannons were not saved, trying again at the next save: ", e.what());
    }
}

void SmallCannons::OnDestroy()
{
    rewarding.Disconnect();
    lost.Disconnect();
    bonus.Disconnect();
}

} // namespace Veltmoor
