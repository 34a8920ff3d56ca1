// Balance rows: parsing cells into rows, lookups, refusing bad worksheets without touching stored rows.
#include "game/balance/BalanceParseError.h"
#include "game/balance/BulletsPerSecondProvider.h"
#include "game/balance/DropChanceProvider.h"
#include "game/balance/FirepowerProvider.h"
#include "game/balance/GoldProvider.h"
#include "game/balance/LevelProvider.h"
#include "game/balance/LocalizationProvider.h"
#include "game/balance/MessageText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace Veltmoor
{
namespace
{

// Feeds hand-written rows to the balance providers and checks the parsed values, the lookups and
// the BalanceParseError a bad sheet raises. Import gets only the data rows, yet errors count the
// header as row 1, so the first entry is row 2. A refused sheet must leave the rows of the earlier
// import in place, which the tests check by counting after the throw. LevelRow builds a valid
// 14-cell level row that the level tests then damage, and the closing tests cover message text and
// localization.
SheetEntry LevelRow(int id, int dropScale = 1)
{
    // Every fifth level needs a boss: id 5 gives 500 here and id 4 gives 0. The noBossHp case
    // below shows that a zero on level 5 is refused.
    const int boss = id % 5 == 0 ? 500 : 0;
    return {std::to_string(id),
            "20",
            "4",
            std::to_string(boss),
            "10",
            "20",
            "40",
            "80",
            std::to_string(5 * dropScale),
            std::to_string(10 * dropScale),
            "15",
            "20",
            "25",
            "3"};
}

TEST(LevelProviderTest, TheExampleRowParses)
{
    LevelProvider provider;
    // Positions 0 to 3 are id, enemies, most on screen and boss health; 4 to 7 are the healths by
    // size, 8 to 11 the drop weights by size, 12 the bonus drop chance and 13 the crystals. The
    // tests below damage cells by these positions.
    provider.Import({{"1", "20", "4", "0", "10", "20", "40", "80", "5", "10", "15", "20", "25", "3"}});
    const RemoteLevelSettings* row = provider.GetRemoteSettings("1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->EnemiesOnLevel(), 20);
    EXPECT_EQ(row->MaxOnScreen(), 4);
    EXPECT_EQ(row->BossHp(), 0);
    EXPECT_EQ(row->BonusDropChance(), 25);
    EXPECT_EQ(row->Crystals(), 3);
    ASSERT_EQ(row->ZombiesInfo().size(), 4u);
    const int health[] = {10, 20, 40, 80}, drop[] = {5, 10, 15, 20};
    // The index is the zombie size and also the offset into both cell groups: size 2 takes its
    // health from position 6 (40) and its weight from position 10 (15).
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(row->ZombiesInfo()[static_cast<std::size_t>(i)].ZombieSizeType(),
                  static_cast<ZombieSizeType>(i));
        EXPECT_EQ(row->ZombiesInfo()[static_cast<std::size_t>(i)].Health(), health[i]);
        EXPECT_EQ(row->ZombiesInfo()[static_cast<std::size_t>(i)].DropChance(), drop[i]);
    }
}

TEST(LevelProviderTest, RowsKeepTheirOwnZombieInfosAndIdsMatchExactly)
{
    LevelProvider provider;
    // A dropScale of 2 doubles only the first two weights, so row 2 starts with 10 while rows 1
    // and 3 start with 5. Infos leaking from one row into the next would show up as a wrong first
    // weight or a count other than four.
    provider.Import({LevelRow(1), LevelRow(2, 2), LevelRow(3)});
    EXPECT_EQ(provider.DataCount(), 3);
    EXPECT_EQ(provider.GetRemoteSettings("1")->ZombiesInfo().size(), 4u);
    EXPECT_EQ(provider.GetRemoteSettings("2")->ZombiesInfo()[0].DropChance(), 10);
    EXPECT_EQ(provider.GetRemoteSettings("3")->ZombiesInfo()[0].DropChance(), 5);
    // Ids are compared as text, so "02" does not find "2". An unknown id gives null instead of an
    // error.
    EXPECT_EQ(provider.GetRemoteSettings("02"), nullptr);
    EXPECT_EQ(provider.GetRemoteSettings("4"), nullptr);
}

// Each case is a worksheet that must be refused, with where the refusal points.
TEST(LevelProviderTest, BadWorksheetsAreRefusedWithTheirPlaceAndKeepTheStoredRows)
{
    SheetEntry shortRow = LevelRow(2);
    shortRow.resize(6); // EnemyHp3 onwards missing
    SheetEntry textCell = LevelRow(2);
    textCell[5] = "twenty";
    SheetEntry doubleSign = LevelRow(2);
    // Two signs are not a number, although a single plus is accepted, as "+110" in the firepower
    // test shows.
    doubleSign[1] = "+-20";
    SheetEntry emptyHealth = LevelRow(2);
    emptyHealth[7] = "";
    SheetEntry noDrops = LevelRow(2);
    // With all four weights zero there is no size left to draw, so the row is refused as a whole.
    for (int i = 8; i <= 11; ++i)
        noDrops[static_cast<std::size_t>(i)] = "0";
    SheetEntry noBossHp = LevelRow(5);
    noBossHp[3] = "0";
    // Rows and columns count from 1: textCell damages position 5 of the second entry, which is row
    // 3, column 6. Column 0 means that no single cell is at fault, as with weights that are all
    // zero, a boss level without boss health, or ids that jump from 1 to 3.
    const struct
    {
        std::vector<SheetEntry> sheet;
        int row;
        int column;
    } cases[] = {
        {{LevelRow(1), shortRow}, 3, 7},
        {{LevelRow(1), textCell}, 3, 6},
        {{LevelRow(1), doubleSign}, 3, 2},
        {{LevelRow(1), emptyHealth}, 3, 8},
        {{LevelRow(1), noDrops}, 3, 0},
        {{LevelRow(1), LevelRow(2), LevelRow(3), LevelRow(4), noBossHp}, 6, 0},
        {{LevelRow(1), LevelRow(3)}, 3, 0},
    };
    for (const auto& c : cases)
    {
        // A fresh provider with one stored row for each case, so the checks after the catch see
        // only what this refused import did.
        LevelProvider provider;
        provider.Import({LevelRow(1)});
        try
        {
            provider.Import(c.sheet);
            ADD_FAILURE() << "accepted a bad worksheet (row " << c.row << ")";
        }
        catch (const BalanceParseError& e)
        {
            EXPECT_EQ(e.Sheet(), BalanceSheet::Level);
            EXPECT_EQ(e.Row(), c.row) << e.what();
            EXPECT_EQ(e.Column(), c.column) << e.what();
        }
        // Each refused sheet has at least two entries, so storing it in full would change this
        // count. The assertion also guards the lookup below, which dereferences its result.
        ASSERT_EQ(provider.DataCount(), 1);
        EXPECT_EQ(provider.GetRemoteSettings("1")->ZombiesInfo().size(), 4u);
        // Nothing of the refused sheet lingers in the scratch fields of the next import.
        provider.Import({LevelRow(1), LevelRow(2)});
        EXPECT_EQ(provider.GetRemoteSettings("2")->ZombiesInfo().size(), 4u);
    }
}

TEST(GoldProviderTest, RowParsesWithDecimalOfflineRevenue)
{
    GoldProvider provider;
    // Positions 1 to 8 are the chances per coin, 9 the gold per zombie, 10 the drop chance, 12 the
    // bonus gold and 13 the offline revenue. Position 11 is not read back here.
    provider.Import({{"1", "50", "30", "20", "0", "0", "0", "0", "0", "2", "60", "0", "100", "0.5"}});
    const RemoteGoldSettings* row = provider.GetRemoteSettings("1");
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->OfflineRevenue(), 0.5f);
    EXPECT_EQ(row->GoldCountPerZombie(), 2);
    EXPECT_EQ(row->DropChance(), 60);
    EXPECT_EQ(row->BonusGold(), 100);
    ASSERT_EQ(row->GoldsSettings().size(), 8u);
    // Coin settings follow the column order: the third chance, 20, belongs to the third coin at
    // index 2, and the eighth coin sits at index 7.
    EXPECT_EQ(row->GoldsSettings()[2].GoldType(), GoldType::five);
    EXPECT_EQ(row->GoldsSettings()[2].DropPercentChance(), 20);
    EXPECT_EQ(row->GoldsSettings()[7].GoldType(), GoldType::fiveHundred);

    // The fraction needs a decimal point; a comma is refused rather than read as 0 or 5.
    EXPECT_THROW(
        provider.Import({{"1", "50", "30", "20", "0", "0", "0", "0", "0", "2", "60", "0", "100", "0,5"}}),
        BalanceParseError);
    EXPECT_EQ(provider.DataCount(), 1);
}

TEST(UpgradeProvidersTest, RowsParseInOrder)
{
    FirepowerProvider firepower;
    // A leading plus is read as part of the number, and cells after the third are ignored, so
    // extra columns do not break the import.
    firepower.Import({{"1", "10", "0"}, {"2", "12", "+110", "ignored extra cell"}});
    EXPECT_EQ(firepower.GetRemoteSettings("2")->Firepower(), 12);
    EXPECT_EQ(firepower.GetRemoteSettings("2")->Price(), 110);

    BulletsPerSecondProvider bullets;
    bullets.Import({{"1", "4", "0"}, {"2", "5", "160"}});
    EXPECT_EQ(bullets.GetRemoteSettings("2")->Count(), 5);
    // A negative price is refused even in a sheet of one row, and the two rows stored before it
    // stay.
    EXPECT_THROW(bullets.Import({{"1", "4", "-1"}}), BalanceParseError);
    EXPECT_EQ(bullets.DataCount(), 2);
}

TEST(DropChanceProviderTest, WeightsInRowOrderAndAllZeroIsRefused)
{
    DropChanceProvider provider(BalanceSheet::Bonuses);
    // A single zero is a valid weight and keeps its place, so an index into Weights still matches
    // the row. Only a total of zero is refused.
    provider.Import({{"Gold", "3"}, {"Laser", "0"}, {"Blizzard", "5"}});
    EXPECT_EQ(provider.Weights(), (std::vector<int>{3, 0, 5}));
    EXPECT_THROW(provider.Import({{"Gold", "0"}, {"Laser", "0"}}), BalanceParseError);
    EXPECT_EQ(provider.DataCount(), 3);
}

// Weights that each fit an int but whose total does not: refused, naming the row, never wrapped around.
TEST(WeightTotalsTest, ATotalPastTheIntRangeIsRefusedAtItsRow)
{
    const std::string max = std::to_string(std::numeric_limits<int>::max());
    // The first two weights alone come to 2147483647 + 1, one more than an int can hold, though
    // each cell parses by itself.
    SheetEntry heavyLevel = LevelRow(2);
    heavyLevel[8] = max;
    heavyLevel[9] = "1";
    SheetEntry heavyGold = {"2", max, max, "0", "0", "0", "0", "0", "0", "2", "60", "5", "100", "0.5"};
    const SheetEntry gold = {"1", "50", "30", "20", "0", "0", "0", "0", "0", "2", "60", "0", "100", "0.5"};
    // Returns the row named by the refusal, or -1 when the sheet is accepted. The message must
    // contain the int limit, so a refusal that does not mention it fails the test as well. The
    // provider is a template parameter because the three types tried here differ.
    const auto refusedAt = [](auto& provider, const std::vector<SheetEntry>& sheet)
    {
        try
        {
            provider.Import(sheet);
        }
        catch (const BalanceParseError& e)
        {
            EXPECT_NE(std::string(e.what()).find("2147483647"), std::string::npos) << e.what();
            return e.Row();
        }
        return -1;
    };
    LevelProvider level;
    EXPECT_EQ(refusedAt(level, {LevelRow(1), heavyLevel}), 3);
    GoldProvider goldProvider;
    EXPECT_EQ(refusedAt(goldProvider, {gold, heavyGold}), 3);
    DropChanceProvider chances(BalanceSheet::Bonuses);
    // The total passes the limit at Laser, 3 + 2147483647, so the error names row 3 and not
    // Blizzard's row 4.
    EXPECT_EQ(refusedAt(chances, {{"Gold", "3"}, {"Laser", max}, {"Blizzard", "5"}}), 3);
    // At the limit itself the total still fits.
    EXPECT_EQ(
        refusedAt(chances, {{"Gold", "1"}, {"Laser", std::to_string(std::numeric_limits<int>::max() - 1)}}),
        -1);
}

TEST(MessageTextTest, ControlBytesAreSpelledOutAndLongTextIsCutOnACharacter)
{
    using namespace std::string_literals;
    // The s suffix keeps the length of the literal, so the zero byte in the middle is part of the
    // text; a plain literal would end there.
    EXPECT_EQ(MessageText::OneLine("a\nb\r\tc\0d\x1b"s), "a\\nb\\r\\tc\\0d\\x1B");
    // The ellipsis comes on top of the limit: two bytes of text are kept out of the three allowed,
    // then the mark is added.
    EXPECT_EQ(MessageText::OneLine("уровень", 3), "у…"); // two bytes a letter: the third would split one
    EXPECT_EQ(MessageText::Quoted(std::string(100, 'x')),
              "'" + std::string(MessageText::CellBytes, 'x') + "…'");
}

TEST(LocalizationProviderTest, TextsByLanguage)
{
    LocalizationProvider provider;
    // The cells are key, English and Russian. A row with an empty key is skipped without an error,
    // and a missing Russian cell is allowed, so two of the three rows are stored.
    provider.Import({{"hello", "Hello", "Привет"}, {"", "skipped", ""}, {"short", "Only English"}});
    EXPECT_EQ(provider.Localizations().size(), 2u);
    EXPECT_EQ(provider.GetLocalization(SystemLanguage::English, "hello"), "Hello");
    EXPECT_EQ(provider.GetLocalization(SystemLanguage::Russian, "hello"), "Привет");
    // An unsupported language, a missing translation and an unknown key all give an empty string,
    // so a caller cannot tell them apart from the result.
    EXPECT_EQ(provider.GetLocalization(static_cast<SystemLanguage>(14), "hello"), "");
    EXPECT_EQ(provider.GetLocalization(SystemLanguage::Russian, "short"), "");
    EXPECT_EQ(provider.GetLocalization(SystemLanguage::English, "missing"), "");
}

} // namespace
} // namespace Veltmoor
