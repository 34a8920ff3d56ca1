// The purse: saturated sums, what it writes and when it tells its listeners, and grants from the bus.
#include "game/economy/CurrenciesVault.h"
#include "game/economy/CurrencyAmount.h"
#include "game/foundation/Crypto.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/Saver.h"
#include "game/foundation/SingletonHome.h"
#include "game/foundation/events/AddingCurrencyEvent.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace Veltmoor
{
namespace
{

constexpr int maxInt = std::numeric_limits<int>::max();
// Base64 of "Currencies", the file the settings below name.
const std::string savedFile = "Q3VycmVuY2llcw==.json";

class CurrenciesVaultTest : public ::testing::Test
{
protected:
    // Starts a new purse on the same folder, so it takes up the balances the last one saved. The
    // listener has to be connected again because the old connection belonged to the destroyed
    // purse; `changed` keeps counting across builds.
    CurrenciesVault& Build()
    {
        vault.reset();
        vault = std::make_unique<CurrenciesVault>(settings, temp.Folder());
        changes = vault->OnCurrenciesChanged().Connect<&CurrenciesVaultTest::Changed>(this);
        return *vault;
    }
    void Changed()
    {
        ++changed;
        // Listeners run after the save, so the file already holds what they are told about.
        savedWhenTold = temp.Has(savedFile) ? Crypto::DecodeBase64(temp.Read(savedFile)) : "";
    }

    // The order of these members matters: the scene is built on the time and the singletons' home
    // on the scene, and they are destroyed in reverse.
    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    CurrenciesVaultSettings settings{SaveLoadSettings("Currencies")};
    std::unique_ptr<CurrenciesVault> vault;
    // Declared after the purse, so at the end of a test it disconnects while the purse still
    // exists.
    Platform::Connection changes;
    int changed = 0;
    std::string savedWhenTold;
};

TEST_F(CurrenciesVaultTest, SumsSaturateIntoTheBalanceRangeSoNoOverflowTurnsAPayoutIntoACharge)
{
    const struct
    {
        // 64 bits wide, so a case can hold amounts that no balance can.
        std::int64_t start, add;
        int expected;
    } cases[] = {
        {4, -10, 0},
        {maxInt, 1, maxInt},
        {maxInt, maxInt, maxInt},
        {2'000'000'000, 2'000'000'000, maxInt}, // wraps to a negative sum in 32 bits
        {0, std::numeric_limits<std::int64_t>::max(), maxInt},
        {100, std::numeric_limits<std::int64_t>::min(), 0},
        {7, 0, 7},
        {0, -1, 0},
    };
    for (const auto& c : cases)
    {
        CurrenciesVault& v = Build();
        // The folder is shared by all cases, so the purse may open with the last case's result.
        // Taking off the largest possible balance brings it to 0 whatever it was.
        v.AddCurrency(CurrencyType::Gold, -maxInt);
        v.AddCurrency(CurrencyType::Gold, c.start);
        v.AddCurrency(CurrencyType::Gold, c.add);
        EXPECT_EQ(v.GetCurrency(CurrencyType::Gold), c.expected) << c.start << " + " << c.add;
    }
    // A payout scaled in 64 bits saturates too, whatever the factor.
    EXPECT_EQ(CurrencyAmount::Multiply(2'000'000'000, 2), maxInt);
    // The largest product of two ints is about 4.6e18, which still fits in 64 bits, so the limit
    // can be applied after multiplying. A negative factor ends at 0, not at -450.
    EXPECT_EQ(CurrencyAmount::Multiply(maxInt, maxInt), maxInt);
    EXPECT_EQ(CurrencyAmount::Multiply(150, 3), 450);
    EXPECT_EQ(CurrencyAmount::Multiply(150, -3), 0);
}

TEST_F(CurrenciesVaultTest, WritesTheWholeRecordBeforeTellingAndReadsItBackInAnyOrder)
{
    CurrenciesVault& v = Build();
    // Asking for a balance creates its entry in memory. That is why Life, type 2, comes first in
    // the text below: entries keep the order in which they were first used.
    EXPECT_EQ(v.GetCurrency(CurrencyType::Life), 0);
    EXPECT_FALSE(temp.Has(savedFile)) << "a read alone writes nothing";

    v.AddCurrency(CurrencyType::Gold, 25);
    v.AddCurrency(CurrencyType::Crystals, 3);
    const std::string json = R"({"Currencies":[{"CurrencyType":2,"Currency":0},)"
                             R"({"CurrencyType":0,"Currency":25},{"CurrencyType":1,"Currency":3}]})";
    EXPECT_EQ(temp.Read(savedFile), Crypto::EncodeBase64(json));
    EXPECT_EQ(savedWhenTold, json);
    // One call for each of the two additions; the read before them told nobody.
    EXPECT_EQ(changed, 2);

    v.AddCurrency(CurrencyType::Gold, 0); // still a change: written and told
    EXPECT_EQ(changed, 3);
    // Changes the balance without telling the listeners: 25 + 0 + 5 makes 30 while the count stays
    // at 3.
    v.AddSecretCurrency(CurrencyType::Gold, 5);
    EXPECT_EQ(changed, 3);
    EXPECT_EQ(v.GetCurrency(CurrencyType::Gold), 30);

    // The entries stand in another order than the purse wrote them, so they must be matched by
    // type and not by position.
    Saver::WriteEncoded(temp.Folder(), settings.SaveLoadSettings(),
                        R"({"Currencies":[{"CurrencyType":1,"Currency":9},{"CurrencyType":0,"Currency":40},)"
                        R"({"CurrencyType":2,"Currency":-5}]})");
    // Build destroys the purse behind `v`, which must not be used from here on.
    CurrenciesVault& reloaded = Build();
    EXPECT_EQ(reloaded.GetCurrency(CurrencyType::Gold), 40);
    EXPECT_EQ(reloaded.GetCurrency(CurrencyType::Crystals), 9);
    EXPECT_EQ(reloaded.GetCurrency(CurrencyType::Life), 0) << "a damaged negative balance reads as 0";
}

TEST_F(CurrenciesVaultTest, AGrantOnTheBusReachesThePurseUntilItIsDisposed)
{
    CurrenciesVault& v = Build();
    EventsBus::Instance()->Notify(AddingCurrencyEvent(CurrencyType::Life, 2));
    EXPECT_EQ(v.GetCurrency(CurrencyType::Life), 2);
    EXPECT_EQ(changed, 1);

    // Disposing ends the listening only; the balance can still be read. A grant that got through
    // would make it 4.
    v.Dispose();
    EventsBus::Instance()->Notify(AddingCurrencyEvent(CurrencyType::Life, 2));
    EXPECT_EQ(v.GetCurrency(CurrencyType::Life), 2);
}

} // namespace
} // namespace Veltmoor
