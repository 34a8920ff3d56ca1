// The purchase sounds: a quick series climbs through the clips and repeats the last, a pause starts it
// over, and a clip the sound set lacks stops start-up naming it.
#include "game/balance/BulletsPerSecondProvider.h"
#include "game/balance/FirepowerProvider.h"
#include "game/balance/GoldProvider.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/Upgrades.h"
#include "game/economy/UpgradesAudio.h"
#include "game/economy/UpgradesViewSettings.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/SingletonHome.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Veltmoor
{
namespace
{

// One part of 0.05 s with a fixed envelope, so the clips made from it differ only in frequency.
// The tests tell them apart by clip pointer, not by sound.
Platform::SoundRecipe Tone(float frequency)
{
    Platform::SynthPart part;
    part.frequency = frequency;
    part.duration = 0.05f;
    part.envelope = {0.005f, 0.01f, 0.5f, 0.02f};
    Platform::SoundRecipe recipe;
    recipe.parts = {part};
    return recipe;
}

// Buys real upgrades and records the clip of each PlaySoundEvent that UpgradesAudio puts on the
// bus, so no sound has to be heard. Upgrades is built as a member, before the constructor body
// fills the settings and the rows, so that filling has to be done before the first purchase.
class UpgradesAudioTest : public ::testing::Test
{
protected:
    UpgradesAudioTest()
    {
        scene.SetSystem<Platform::AudioSystem>(&audio);
        // The clips have to be in the set before a test calls Construct, which throws for a name
        // it cannot find.
        audio.Clips().AddAll({{"first", Tone(440)}, {"second", Tone(660)}});
        settings.saveLoadSettings = SaveLoadSettings("Upgrades");
        settings.bulletsPerSecondSettings.upgradeType = UpgradeType::BulletsPerSecond;
        settings.firepowerSettings.upgradeType = UpgradeType::Firepower;
        settings.goldDropSettings.upgradeType = UpgradeType::GoldDrop;
        settings.offlineRevenueSettings.upgradeType = UpgradeType::OfflineRevenue;
        // Ten levels of damage 10 at price 1: Buy pays 1 gold a time, so the 100 gold below and
        // the ten rows outlast the four purchases of the longest test.
        std::vector<SheetEntry> rows;
        for (int level = 1; level <= 10; ++level)
            rows.push_back({std::to_string(level), "10", "1"});
        firepowerRows.Import(rows);
        view.upgradeClips = {"first", "second"};
        view.timeToResetEffect = 1.0f;
        vault.AddCurrency(CurrencyType::Gold, 100);
        played = EventsBus::Instance()->Subscribe<&UpgradesAudioTest::Played>(this);
    }
    void Played(const PlaySoundEvent& e) { clips.push_back(e.AudioClip()); }
    // The clock moves first, so the components updated next see the new time.
    void Frame(float dt)
    {
        time.BeginFrame(dt);
        scene.RunUpdate();
        scene.FlushEndOfFrame();
    }
    // A failed ASSERT leaves only this helper; the test itself goes on to its next line.
    void Buy() { ASSERT_TRUE(upgrades.Upgrade(UpgradeType::Firepower, 1)); }
    const Platform::AudioClip* Clip(const char* name) const { return audio.Clips().Find(name); }

    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Platform::AudioSystem audio{Platform::AudioSystemDef{true}};
    Testing::TempDataFolder temp;
    CurrenciesVaultSettings vaultSettings{SaveLoadSettings("Currencies")};
    UpgradesSettings settings;
    UpgradesViewSettings view;
    FirepowerProvider firepowerRows;
    BulletsPerSecondProvider bulletRows;
    GoldProvider goldRows;
    CurrenciesVault vault{vaultSettings, temp.Folder()};
    Upgrades upgrades{settings, bulletRows, firepowerRows, goldRows, vault, temp.Folder()};
    Platform::Connection played;
    std::vector<const Platform::AudioClip*> clips;
};

TEST_F(UpgradesAudioTest, AQuickSeriesClimbsThroughTheClipsAndAPauseStartsItOver)
{
    scene.CreateObject("Audio").AddComponent<UpgradesAudio>().Construct(upgrades, view);
    // Purchases at 0, 0.4 and 0.8 s: each gap is under the 1 s reset time, so the series goes on.
    // The third has no clip of its own and repeats the second.
    Buy();
    Frame(0.4f);
    Buy();
    Frame(0.4f);
    Buy();
    EXPECT_EQ(clips, (std::vector{Clip("first"), Clip("second"), Clip("second")}));

    clips.clear();
    // Neither frame reaches 1 s alone; the pause counts only because 0.6 + 0.5 = 1.1 s adds up
    // across frames.
    Frame(0.6f);
    Frame(0.5f); // a whole second since the last purchase
    Buy();
    EXPECT_EQ(clips, (std::vector{Clip("first")}));
}

TEST_F(UpgradesAudioTest, AClipTheSoundSetLacksIsAConfigurationError)
{
    view.upgradeClips = {"first", "fanfare"};
    UpgradesAudio& sound = scene.CreateObject("Audio").AddComponent<UpgradesAudio>();
    try
    {
        sound.Construct(upgrades, view);
        FAIL() << "no error";
    }
    catch (const ConfigurationError& e)
    {
        // The quotes belong to the search: the message has to give the missing name in quotes.
        EXPECT_NE(std::string(e.what()).find("'fanfare'"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace Veltmoor
