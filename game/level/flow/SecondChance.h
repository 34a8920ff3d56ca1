#pragma once
// The one second chance of a level attempt. When the turret dies the game freezes and the offer opens:
// continue for an advertisement (only in the first seconds of the offer), for a life, or for a bought
// life; or refuse, and only then is the level lost. A second death in the same attempt loses at once.
//
// The offer holds a freeze of the game's time scale from its opening until it is taken or refused; an
// advertisement shown from it cannot end that freeze. No offer is made while a new player plays the
// tutorial's first level.
#include "game/level/flow/SecondChanceData.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"

#include <array>
#include <tuple>

namespace Veltmoor
{

class CurrenciesVault;
class GameTimeScale;
class Level;
class PackSettings;
class PacksSettings;
class RandomSource;
class SecondChanceSettings;
class TutorialProgress;

class SecondChance final : public Platform::ITickable, public Platform::IDisposable
{
public:
    using Dependencies =
        std::tuple<Level&, const SecondChanceSettings&, CurrenciesVault&, const PacksSettings&, RandomSource&,
                   GameTimeScale&, const TutorialProgress&>;

    /// Listens to the level's start and reset. Everything given must outlive the service.
    SecondChance(Level& level, const SecondChanceSettings& settings, CurrenciesVault& currenciesVault,
                 const PacksSettings& packs, RandomSource& random, GameTimeScale& timeScale,
                 const TutorialProgress& tutorial);

    const SecondChanceData& Data() const { return data; }
    const SecondChanceSettings& Settings() const { return settings; }
    int LifeCount() const;
    /// Whether the offer is open (the game is frozen for it).
    bool IsActive() const { return isActive; }

    /// The turret was hit and died: vibrates, shakes and plays the loss, then opens the offer, or raises
    /// OnSecondChanceExpired at once when this attempt's chance is gone or the tutorial's first level is
    /// being played.
    void TryGiveChance();
    /// The window is fully open: the advertisement window starts.
    void ActivateSecondChance();
    /// Continue: the game resumes, the turret comes back untouchable for a moment.
    void UseSecondChance();
    /// No continue: the game resumes and OnSecondChanceExpired loses the level.
    void Refuse();
    /// Spends one life (the window offers it only when there is one).
    void UseLife();
    /// The pack the buy-life option sells (a ConfigurationError when the packs have none of its id).
    const PackSettings& LifePack() const;
    /// Buys the life pack through its purchase route; OnLifeBought when it went through.
    void BuyLife();
    /// One of the zombies' laughs, picked at random.
    void PlayRandomLaugh();
    /// A level starts or resets: a fresh chance.
    void Reset();

    void Tick() override;
    void Dispose() override;

    Platform::Event<>& OnTryingGiveChance() { return onTryingGiveChance; }
    /// The advertisement timer and the window's length, seconds of real time.
    Platform::Event<float, float>& OnAdsTimeChanged() { return onAdsTimeChanged; }
    Platform::Event<>& OnSecondChanceExpired() { return onSecondChanceExpired; }
    Platform::Event<>& OnSecondChanceGave() { return onSecondChanceGave; }
    Platform::Event<>& OnReseted() { return onReseted; }
    Platform::Event<>& OnLifeBought() { return onLifeBought; }

private:
    void MarkUsed();
    void OnBuyLifeSuccess();

    const SecondChanceSettings& settings;
    CurrenciesVault& currenciesVault;
    const PacksSettings& packs;
    RandomSource& random;
    GameTimeScale& timeScale;
    const TutorialProgress& tutorial;
    SecondChanceData data;
    bool isActive = false;
    std::array<Platform::Connection, 2> levelConnections;
    Platform::Event<> onTryingGiveChance, onSecondChanceExpired, onSecondChanceGave, onReseted, onLifeBought;
    Platform::Event<float, float> onAdsTimeChanged;
};

} // namespace Veltmoor
