// The balance import: a worksheet replaces the stored one only when all of it parsed; failures say where.
#include "game/balance/BalanceFolder.h"
#include "game/balance/BalanceImporter.h"
#include "game/balance/LevelProvider.h"
#include "game/balance/WorksheetSource.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsFolder.h"
#include "game/foundation/SettingsReader.h"
#include "platform/sdk/HttpClient.h"
#include "platform/sdk/SpreadsheetFeed.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>

namespace Veltmoor
{
namespace
{

// Feeds worksheets to the balance importer and compares the files it leaves with those that were
// there. ImportTest gives each test its own data folder, with a copy of the shipped balance files
// and two small definition files, so imports write there and not into the source tree. Worksheets
// come from scripted CSV text, a local file, or the network source over an HTTP client with a set
// answer. Files are read as raw bytes, so line endings count in the comparisons.
std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Worksheets handed out from CSV text, as if downloaded.
class ScriptedSource final : public WorksheetSource
{
public:
    void Set(BalanceSheet sheet, const std::string& csv) { sheets[sheet] = csv; }
    // A sheet that was not set answers like a failed download, with no worksheet and an error
    // text. Text that was set goes through the feed's own CSV parser, so broken CSV fails here
    // too.
    Platform::WorksheetResult Fetch(BalanceSheet sheet) override
    {
        ++fetches;
        const auto it = sheets.find(sheet);
        if (it == sheets.end()) return {std::nullopt, "connection refused"};
        return Platform::SpreadsheetFeed::FromCsv(it->second, "test");
    }
    int fetches = 0;

private:
    std::map<BalanceSheet, std::string> sheets;
};

// An HTTP client whose answer the test chooses.
class CannedHttp final : public Platform::HttpClient
{
public:
    // Gives the same answer to any address and keeps the last one asked for, which lets a test
    // check how the address was built.
    Platform::HttpResult Get(const std::string& url) override
    {
        lastUrl = url;
        return result;
    }
    Platform::HttpResult result;
    std::string lastUrl;
};

// The expected messages count these columns from 1, so EnemyHp2 is column 6 and EnemyHp4 column 8.
constexpr const char* LevelHeader = "Id,EnemiesOnLevel,MaxOnScreen,BossHP,EnemyHp1,EnemyHp2,EnemyHp3,"
                                    "EnemyHp4,Drop1,Drop2,Drop3,Drop4,BonusDropChance,Crystals\n";

class ImportTest : public ::testing::Test
{
protected:
    // The random number in the folder's name keeps tests that run side by side from sharing, or
    // deleting, each other's data.
    ImportTest()
        : data(std::filesystem::temp_directory_path() /
               ("veltmoor-import-" + std::to_string(std::random_device{}())))
    {
        // Creates the data folder along with settings. The copy below makes its target folder but
        // not a missing parent.
        std::filesystem::create_directories(data / "settings");
        std::filesystem::copy(std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data" / "balance",
                              data / "balance");
        // One pack is identified by name and the other by number with empty data, so an import has
        // to match both forms and fill in what is absent. The temporary stream closes at the end
        // of the statement, so the file is complete before an importer reads it.
        std::ofstream(data / "settings" / "Packs.json") << R"({"packs":[
            {"packId":"LifeSmall","packData":{"id":"old","receivedData":{"receivedProductType":2,"icon":"life.png","count":1},
             "purchaseData":{"purchaseCurrency":1,"icon":"crystal.png","count":10}}},
            {"packId":9,"packData":{}}]})";
        std::ofstream(data / "settings" / "Skins.json") << R"({"holders":[{"skins":[
            {"id":"gold_turret","purchaseData":{"purchaseCurrency":0,"icon":"c.png","count":0}}]}]})";
    }
    ~ImportTest() override { std::filesystem::remove_all(data); }

    // Builds a new importer for each call, so successive refreshes in a test share only the files
    // on disk. The two definition paths are relative to the data folder.
    BalanceImporter Importer(WorksheetSource& source)
    {
        return BalanceImporter(
            data, BalanceImportSettings("key", "", "settings/Skins.json", "settings/Packs.json"), source);
    }
    std::string StoredLevels() { return ReadFile(data / "balance" / "Level.csv"); }

    std::filesystem::path data;
    ScriptedSource source;
};

TEST_F(ImportTest, AGoodWorksheetReplacesTheStoredRows)
{
    // The quotes around 22 are CSV quoting and must not end up in the value.
    source.Set(BalanceSheet::Level, std::string(LevelHeader) + "1,20,4,0,10,20,40,80,5,10,15,20,25,3\n"
                                                               "2,\"22\",4,0,11,21,41,81,5,10,15,20,25,3\n");
    const ImportResult result = Importer(source).Refresh(BalanceSheet::Level);
    EXPECT_TRUE(result.ok) << result.message;
    LevelProvider levels;
    // The result is read back through the game's own loader, which also proves that the written
    // file can be loaded. A count of 2 means no earlier row was left behind.
    BalanceFolder(data / "balance").Load(levels);
    EXPECT_EQ(levels.DataCount(), 2);
    EXPECT_EQ(levels.GetRemoteSettings("2")->EnemiesOnLevel(), 22);
}

TEST_F(ImportTest, ABadWorksheetIsRefusedWithItsPlaceAndTheStoredRowsStay)
{
    const std::string before = StoredLevels();
    // The cases are a cell that is not a number, a row that is too short, a level whose four drops
    // are all 0, and a quote that is never closed. The header counts as row 1, so the second data
    // row is reported as row 3.
    const struct
    {
        std::string csv;
        std::string where;
    } cases[] = {
        {std::string(LevelHeader) +
             "1,20,4,0,10,20,40,80,5,10,15,20,25,3\n2,20,4,0,10,lots,40,80,5,10,15,20,25,3\n",
         "worksheet Level (4), row 3, column 6 (EnemyHp2)"},
        {std::string(LevelHeader) + "1,20,4,0,10,20,40\n", "row 2, column 8 (EnemyHp4): the cell is missing"},
        {std::string(LevelHeader) + "1,20,4,0,10,20,40,80,0,0,0,0,25,3\n", "never end"},
        {std::string(LevelHeader) + "1,20,4,0,\"10,20\n", "worksheet Level (4)"}, // broken CSV
    };
    for (const auto& c : cases)
    {
        source.Set(BalanceSheet::Level, c.csv);
        const ImportResult result = Importer(source).Refresh(BalanceSheet::Level);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.message.find(c.where), std::string::npos) << result.message;
        EXPECT_NE(result.message.find("unchanged"), std::string::npos) << result.message;
        // Compared after each refusal, so a partly written file would show up at the case that
        // caused it.
        EXPECT_EQ(StoredLevels(), before);
    }
}

TEST_F(ImportTest, ANetworkFailureNamesTheWorksheetAndChangesNothing)
{
    const std::string before = StoredLevels();
    CannedHttp http;
    // {key} and {sheet} are filled from the settings and the worksheet's number, which gives
    // abcDEF123 and 4 in the address checked below.
    Platform::SpreadsheetFeed feed(http, "https://sheets.invalid/{key}/{sheet}.csv");
    SpreadsheetSource network(feed, BalanceImportSettings("abcDEF123", "", "", ""));

    http.result = {std::nullopt, "SSL certificate problem: unable to get local issuer certificate"};
    ImportResult result = Importer(network).Refresh(BalanceSheet::Level);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("worksheet Level (4)"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("certificate"), std::string::npos) << result.message;
    EXPECT_EQ(http.lastUrl, "https://sheets.invalid/abcDEF123/4.csv");

    // Here the request itself succeeds with status 200, but the body is a web page. It must be
    // refused as well and not stored as rows.
    http.result = {Platform::HttpResponse{200, "text/html", "<html>sign in</html>"}, ""};
    result = Importer(network).Refresh(BalanceSheet::Level);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(StoredLevels(), before);
}

TEST_F(ImportTest, ALocalCsvExportServesAsTheWorksheet)
{
    const std::filesystem::path csv = data / "bonuses-export.csv";
    std::ofstream(csv) << "Id,DropChance\r\nGold,1\r\nLaser,4\r\n";
    CsvFileSource file(csv);
    // The export ends its lines with CRLF, while the stored file is expected to use LF alone.
    const ImportResult result = Importer(file).Refresh(BalanceSheet::Bonuses);
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(ReadFile(data / "balance" / "Bonuses.csv"), "Id,DropChance\nGold,1\nLaser,4\n");
}

TEST_F(ImportTest, PacksGetNewContentAndPricesAndKeepTheirIcons)
{
    // The first row changes LifeSmall's count from 1 to 3 and its price from 10 to 25.5, and
    // replaces the stored id "old" with the pack's own. The second row must land in the pack that
    // is identified by number.
    source.Set(BalanceSheet::Packs,
               "PackId,ReceivedCurrency,CurrencyInPackCount,PurchaseCurrency,PurchaseCurrencyCount\n"
               "LifeSmall,Life,3,Crystals,25.5\nCannonSmall,SmallCannon,1,Ads,0\n");
    const ImportResult result = Importer(source).Refresh(BalanceSheet::Packs);
    ASSERT_TRUE(result.ok) << result.message;
    // The ordered JSON type keeps the keys in file order, so the dump can be compared as text and
    // a reordered file would fail.
    const auto packs = nlohmann::ordered_json::parse(ReadFile(data / "settings" / "Packs.json"))["packs"];
    EXPECT_EQ(packs[0]["packData"].dump(),
              R"({"id":"LifeSmall","receivedData":{"receivedProductType":2,"icon":"life.png","count":3},)"
              R"("purchaseData":{"purchaseCurrency":1,"icon":"crystal.png","count":25.5}})");
    EXPECT_EQ(packs[1]["packData"]["receivedData"]["receivedProductType"], 5);

    // Taken after the good import, so the comparison at the end covers both refusals that follow.
    const std::string before = ReadFile(data / "settings" / "Packs.json");
    // The header is a lone "h": columns are taken by position, and the message still names the
    // first one PackId. A pack without a definition makes the whole worksheet fail.
    source.Set(BalanceSheet::Packs, "h\nTurretBig,SecondTurret,1,Crystals,50\n");
    const ImportResult missing = Importer(source).Refresh(BalanceSheet::Packs);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.message.find("row 2, column 1 (PackId): no pack definition"), std::string::npos)
        << missing.message;
    source.Set(BalanceSheet::Packs, "h\nLifeSmall,Lives,1,Crystals,5\n");
    EXPECT_NE(Importer(source).Refresh(BalanceSheet::Packs).message.find("column 2 (ReceivedCurrency)"),
              std::string::npos);
    EXPECT_EQ(ReadFile(data / "settings" / "Packs.json"), before);
}

TEST_F(ImportTest, SkinPricesGoIntoMatchingDefinitionsOnly)
{
    // "nobody" has no definition, and yet the import succeeds: an unknown skin is passed over,
    // whereas an unknown pack is an error.
    source.Set(BalanceSheet::Skins,
               "Id,PurchaseCurrency,Price\ngold_turret,Crystals,150\nnobody,Crystals,5\n");
    const ImportResult result = Importer(source).Refresh(BalanceSheet::Skins);
    ASSERT_TRUE(result.ok) << result.message;
    const auto skin =
        nlohmann::ordered_json::parse(ReadFile(data / "settings" / "Skins.json"))["holders"][0]["skins"][0];
    EXPECT_EQ(skin["purchaseData"]["purchaseCurrency"], 1);
    EXPECT_EQ(skin["purchaseData"]["count"], 150);
    EXPECT_EQ(skin["purchaseData"]["icon"], "c.png");

    // Cells the designer left blank take the defaults: crystals, free.
    source.Set(BalanceSheet::Skins, "Id,PurchaseCurrency,Price\ngold_turret,Ads,7\n");
    // Another currency and price are stored first, so the blank row has values to overwrite.
    // Without this step the currency would already be 1 from the import above, and the check would
    // prove nothing.
    ASSERT_TRUE(Importer(source).Refresh(BalanceSheet::Skins).ok);
    source.Set(BalanceSheet::Skins, "Id,PurchaseCurrency,Price\ngold_turret,,\n");
    ASSERT_TRUE(Importer(source).Refresh(BalanceSheet::Skins).ok);
    const auto blank =
        nlohmann::ordered_json::parse(ReadFile(data / "settings" / "Skins.json"))["holders"][0]["skins"][0];
    EXPECT_EQ(blank["purchaseData"]["purchaseCurrency"], 1);
    EXPECT_EQ(blank["purchaseData"]["count"], 0);

    std::filesystem::remove(data / "settings" / "Skins.json");
    const ImportResult skipped = Importer(source).Refresh(BalanceSheet::Skins);
    // With no definitions file there is nowhere to put the prices, and the result says so by being
    // marked as skipped.
    EXPECT_TRUE(skipped.skipped);
}

TEST(ImportSettingsTest, TheShippedToolSettingsLoad)
{
    // Reads the settings in the source tree and not a test copy, so a mistake in the real file
    // fails here.
    const SettingsFolder folder(std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data" / "settings");
    const BalanceImportSettings settings = folder.Load<BalanceImportSettings>();
    EXPECT_FALSE(settings.SkinDefinitions().empty());
    EXPECT_FALSE(settings.PackDefinitions().empty());
}

// A published spreadsheet's worksheets have ids of their own: --all must fetch each under its real id.
TEST(ImportSettingsTest, TheSheetIdMapDecidesEachWorksheetsAddress)
{
    // Puts the extra text just before the closing brace, so it must be empty or start with a
    // comma.
    const auto read = [](const std::string& ids)
    {
        return BalanceImportSettings::Read(SettingsReader::FromText(
            R"({"spreadsheetKey":"abcDEF123","urlFormat":"","skinDefinitions":"s","packDefinitions":"p")" +
                ids + "}",
            "BalanceImportSettings.json"));
    };
    // 0 is a valid worksheet id and must not be taken for a missing one.
    const BalanceImportSettings settings =
        read(R"(,"sheetIds":[{"sheet":"Level","id":1843311026},{"sheet":"Gold","id":0}])");
    CannedHttp http;
    // Each fetch fails, which does not matter here: the client notes the address before it
    // answers.
    http.result = {std::nullopt, "offline"};
    // Neither the feed nor the settings give an address pattern, so the built-in one is what gets
    // checked.
    Platform::SpreadsheetFeed feed(http);
    SpreadsheetSource source(feed, settings);
    const std::string base = "https://docs.google.com/spreadsheets/d/abcDEF123/export?format=csv&gid=";
    // Level and Gold use their mapped ids. Bonuses and Localization are not in the map and fall
    // back to their own numbers, 6 and 10.
    for (const auto& [sheet, id] :
         {std::pair{BalanceSheet::Level, "1843311026"}, std::pair{BalanceSheet::Gold, "0"},
          std::pair{BalanceSheet::Bonuses, "6"}, std::pair{BalanceSheet::Localization, "10"}})
    {
        source.Fetch(sheet);
        EXPECT_EQ(http.lastUrl, base + id) << BalanceSheetName(sheet);
    }
    // Without the map every worksheet is fetched under its number, as before.
    const BalanceImportSettings plain = read("");
    for (BalanceSheet sheet : BalanceImporter::Sheets)
        EXPECT_EQ(plain.SheetId(sheet), static_cast<int>(sheet));

    // In turn: an unknown worksheet name, the name None, a negative id, the same worksheet listed
    // twice, and an entry without an id. Each must be refused while the settings are read, before
    // anything is fetched.
    for (const char* bad :
         {R"(,"sheetIds":[{"sheet":"Levels","id":1}])", R"(,"sheetIds":[{"sheet":"None","id":1}])",
          R"(,"sheetIds":[{"sheet":"Gold","id":-1}])",
          R"(,"sheetIds":[{"sheet":"Gold","id":1},{"sheet":"Gold","id":2}])",
          R"(,"sheetIds":[{"sheet":"Gold"}])"})
        EXPECT_THROW(read(bad), ConfigurationError) << bad;
}

TEST_F(ImportTest, RefreshAllGoesOnAfterAFailure)
{
    source.Set(BalanceSheet::Bonuses, "Id,DropChance\nGold,3\n");
    const std::vector<ImportResult> results = Importer(source).RefreshAll();
    // There is one result per worksheet, failed or not. Only Bonuses has text in the source, so it
    // alone can succeed and the rest report a refused connection.
    ASSERT_EQ(results.size(), BalanceImporter::Sheets.size());
    int ok = 0;
    for (const auto& r : results)
        ok += r.ok ? 1 : 0;
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(ReadFile(data / "balance" / "Bonuses.csv"), "Id,DropChance\nGold,3\n");
}

} // namespace
} // namespace Veltmoor
