/*
 * Turns a template name into a live zombie: the name is checked, a copy is instantiated and
 * searched for its Zombie, and only then is a health bar made, so a rejected template leaves no
 * bar behind.
 */
#include "game/enemies/ZombieCreator.h"

#include "game/enemies/HealthBarView.h"
#include "game/enemies/Zombie.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/ZombieCreatorEvent.h"

#include <stdexcept>

namespace Veltmoor
{

Zombie& ZombieCreator::CreateZombie(const std::string& zombieAsset)
{
    if (!scene.HasTemplate(zombieAsset)) throw std::runtime_error("no zombie template '" + zombieAsset + "'");
    Platform::GameObject& root = scene.Instantiate(zombieAsset);
    Zombie* zombie = root.GetComponentInChildren<Zombie>(true);
    if (zombie == nullptr)
    {
        scene.Destroy(root);
        throw std::runtime_error("the template '" + zombieAsset + "' holds no Zombie");
    }
    HealthBarView& healthBar = healthBarFactory.Create();
    // Without a bus the zombie is still returned, but nobody hears of the pair.
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(ZombieCreatorEvent(zombie, &healthBar));
    return *zombie;
}

} // namespace Veltmoor
