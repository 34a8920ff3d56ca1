#include "game/enemies/HitableObjectsHolder.h"

#include "game/enemies/BaseEnemy.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/OnEnemyCreatedEvent.h"

namespace Veltmoor
{

HitableObjectsHolder::HitableObjectsHolder()
{
    if (EventsBus* bus = EventsBus::Instance())
        created = bus->Subscribe<&HitableObjectsHolder::AddEnemy>(this);
}

HitableObjectsHolder::~HitableObjectsHolder() = default;

void HitableObjectsHolder::AddEnemy(const OnEnemyCreatedEvent& event)
{
    BaseEnemy* enemy = event.BaseEnemy();
    if (!enemy || enemy->IsRemoved()) return;
    enemies.push_back(
        {enemy->HandleOf<BaseEnemy>(), enemy->OnRemoved.Connect<&HitableObjectsHolder::RemoveEnemy>(this)});
}

void HitableObjectsHolder::RemoveEnemy(BaseEnemy& enemy)
{
    for (std::size_t i = enemies.size(); i-- > 0;)
        if (enemies[i].enemy.Get() == &enemy)
        {
            enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

BaseEnemy* HitableObjectsHolder::GetRandomEnemy() const
{
    // An enemy marked for destruction this frame is still in the list until its teardown, but it is no
    // target any more: a shell fired at it would chase a body that vanishes.
    for (std::size_t i = enemies.size(); i-- > 0;)
    {
        BaseEnemy* enemy = enemies[i].enemy.Get();
        if (enemy && !enemy->IsRemoved() && enemy->IsAvailable()) return enemy;
    }
    return nullptr;
}

std::size_t HitableObjectsHolder::Count() const
{
    std::size_t count = 0;
    for (const Entry& entry : enemies)
        if (const BaseEnemy* enemy = entry.enemy.Get(); enemy && !enemy->IsRemoved()) ++count;
    return count;
}

void HitableObjectsHolder::Dispose()
{
    created.Disconnect();
    enemies.clear();
}

} // namespace Veltmoor
