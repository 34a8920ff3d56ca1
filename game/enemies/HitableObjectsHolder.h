#pragma once
// The registry of live enemies, in creation order, that auto-aiming weapons pick targets from.
#include "platform/core/Connection.h"
#include "platform/di/IDisposable.h"
#include "platform/scene/Handle.h"

#include <cstddef>
#include <tuple>
#include <vector>

namespace Veltmoor
{

class BaseEnemy;
class OnEnemyCreatedEvent;

class HitableObjectsHolder final : public Platform::IDisposable
{
public:
    using Dependencies = std::tuple<>;

    /// Subscribes to OnEnemyCreatedEvent on the events bus.
    HitableObjectsHolder();
    ~HitableObjectsHolder() override;

    /// The most recently created enemy that is available and not destroyed, or nullptr.
    BaseEnemy* GetRandomEnemy() const;
    /// Enemies registered and not destroyed.
    std::size_t Count() const;

    void AddEnemy(const OnEnemyCreatedEvent& created);
    void Dispose() override;

private:
    void RemoveEnemy(BaseEnemy& enemy);

    struct Entry
    {
        Platform::Handle<BaseEnemy> enemy;
        Platform::Connection removed;
    };
    std::vector<Entry> enemies;
    Platform::Connection created;
};

} // namespace Veltmoor
