#pragma once
// Where the spawner gets a bonus box when its rule calls for one. The bonuses plug one in; without it the
// spawner sends the zombie instead.
namespace Veltmoor
{

class BaseEnemy;

class IBonusBoxSource
{
public:
    virtual ~IBonusBoxSource() = default;

    /// A new box, already announced to whoever places it.
    virtual BaseEnemy& CreateBonusBox() = 0;
};

} // namespace Veltmoor
