/*
 * Spends the missile on its first trigger contact, whatever it touches, with the damage chosen by
 * the target's kind.
 */
#include "game/player/MissileShell.h"

namespace Veltmoor
{

void MissileShell::OnTriggerEnter(Platform::Collider& other)
{
    if (isHit) return;
    isHit = true;
    if (IHit* hit = other.GetGameObject().Root().GetComponent<IHit>())
    {
        switch (hit->HitableType())
        {
        case HitableType::BonusBox:
            hit->Hit(HitType::OneShot, 0);
            break;
        case HitableType::Zombie:
            // Integer division: a maximum of 5 gives 2 damage.
            hit->Hit(HitType::Normal, hit->MaxHealth() / 2);
            break;
        case HitableType::Boss:
        case HitableType::Player:
            break;
        }
    }
    HitEffect();
    Disable();
}

} // namespace Veltmoor
