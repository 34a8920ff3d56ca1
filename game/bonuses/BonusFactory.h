#pragma once
// Chooses the bonus of a broken box by the drop-chance rows and makes its pickup. The same bonus never
// comes twice in a row, nor one that would do nothing now: a triple shot while one runs, a second turret
// while one exists, a small cannon at the cap.
#include "game/foundation/BonusType.h"
#include "platform/di/Factory.h"

#include <functional>
#include <tuple>
#include <vector>

namespace Veltmoor
{

class BonusFactorySettings;
class BonusSettings;
class BonusView;
class ProviderController;
class RemoteDropChanceSettings;
class RandomSource;
class SecondTurretHolder;
class SmallCannons;
class TripleShot;

class BonusFactory
{
public:
    using PickupFactory = Platform::Factory<BonusView, const BonusSettings&>;
    using Dependencies = std::tuple<const BonusFactorySettings&, const ProviderController&, PickupFactory&,
                                    RandomSource&, TripleShot&, SecondTurretHolder&, SmallCannons&>;

    /// Everything given must outlive the factory; the limits of the triple shot, the companion turret and
    /// the small cannons are added at once. Throws
    /// ConfigurationError when the settings describe fewer bonuses than there are rows, or a row id names
    /// no bonus.
    BonusFactory(const BonusFactorySettings& settings, const ProviderController& providers,
                 PickupFactory& pickupFactory, RandomSource& random, TripleShot& tripleShot,
                 SecondTurretHolder& secondTurretHolder, SmallCannons& smallCannons);
    /// The same over rows given directly, with no limit but the repeat rule until some are added.
    BonusFactory(const BonusFactorySettings& settings, const std::vector<RemoteDropChanceSettings>& rows,
                 PickupFactory& pickupFactory, RandomSource& random);

    /// Whether the bonus may come now, apart from the repeat rule. Owners of the limits (the triple shot,
    /// the small cannons, the second turret) add theirs with AddExclusion.
    bool IsAvailable(BonusType type) const;
    /// `excluded` says when `type` must not come; it must outlive the factory's use.
    void AddExclusion(BonusType type, std::function<bool()> excluded);

    /// The row index drawn now (stored as the last one), or -1 when every row is excluded or weighs 0.
    int GetRandomBonusIndex();
    /// A new pickup of the drawn bonus, or nullptr for none.
    BonusView* GetRandomBonus();

    int LastBonusIndex() const { return lastBonusIndex; }

private:
    struct Exclusion
    {
        BonusType type;
        std::function<bool()> excluded;
    };

    const BonusFactorySettings& settings;
    PickupFactory& pickupFactory;
    RandomSource& random;
    std::vector<BonusType> rowTypes;
    std::vector<int> rowChances;
    std::vector<int> chances;
    std::vector<Exclusion> exclusions;
    int lastBonusIndex = -1;
};

} // namespace Veltmoor
