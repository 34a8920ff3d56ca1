/*
 * Brings the cannons in the scene up to the owned count and spreads them on a circle about the
 * vertical axis. Start, a granted cannon and the reward panel's event all lead to SpawnCannons,
 * which works from the difference between the two counts, so repeated calls add nothing extra.
 */
#include "game/bonuses/SmallCannonsView.h"

#include "game/bonuses/SmallCannon.h"
#include "game/bonuses/SmallCannons.h"
#include "game/bonuses/SmallCannonsRewardView.h"
#include "game/bonuses/SmallCannonsSettings.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace Veltmoor
{

void SmallCannonsView::Construct(SmallCannons& cannons, Platform::Factory<SmallCannon>& cannonFactory)
{
    smallCannons = &cannons;
    factory = &cannonFactory;
    granted = cannons.OnCannonGranted.Connect<&SmallCannonsView::SpawnCannons>(this);
}

void SmallCannonsView::SetRewardView(SmallCannonsRewardView* rewardView)
{
    // Dropping the old connection first keeps a replaced panel from still spawning cannons here.
    rewarded.Disconnect();
    if (rewardView) rewarded = rewardView->OnNewCannonShowed().Connect<&SmallCannonsView::SpawnCannons>(this);
}

void SmallCannonsView::SpawnCannons()
{
    if (!smallCannons || !factory || !smallCannons->Settings()) return;
    // With 3 owned and 1 present, 2 are made; at 0 or below the present layout is left untouched.
    const int missing = smallCannons->CannonsCount() - static_cast<int>(smallCannons->Cannons().size());
    if (missing <= 0) return;
    // The cannons ride with the view's parent (the turret's object), around the view's place on it.
    Platform::Transform* parent = GetTransform().Parent();
    for (int i = 0; i < missing; ++i)
    {
        SmallCannon& cannon = factory->Create();
        cannon.GetTransform().SetParent(parent ? parent : &GetTransform(), false);
        smallCannons->Append(cannon);
    }
    // Four cannons give a step of 90, so the angles run 360, 270, 180, 90. The first stands at
    // startCannonPosition; with an offset of (2, 0, 0) the second lands at l + (0, 0, 2).
    const float step = MaxAngle / static_cast<float>(smallCannons->Cannons().size());
    const Platform::Vector3 l = GetTransform().LocalPosition();
    const Platform::Vector3 offset = smallCannons->Settings()->startCannonPosition - l;
    float angle = 360.0f;
    for (const SmallCannons::Cannon& entry : smallCannons->Cannons())
    {
        const float a = angle * 3.14159265f / 180.0f;
        const float c = std::cos(a), s = std::sin(a);
        // An entry whose cannon is gone is skipped but still uses up its angle, leaving a gap in
        // the ring.
        if (SmallCannon* cannon = entry.SmallCannon.Get())
            cannon->GetTransform().SetLocalPosition(
                l + Platform::Vector3{offset.x * c + offset.z * s, offset.y, -offset.x * s + offset.z * c});
        angle -= step;
    }
    smallCannons->InitializeShootingCannon();
}

} // namespace Veltmoor
