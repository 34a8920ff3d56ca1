// Save files: names on disk, the JSON conventions, the encoded form, migration of old plain files and
// recovery from bad files.
#include "TempDataFolder.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/Crypto.h"
#include "game/foundation/CurrencyType.h"
#include "game/foundation/EncodedSaveFile.h"
#include "game/foundation/JsonRecord.h"
#include "game/foundation/Loader.h"
#include "game/foundation/SaveFileNames.h"
#include "game/foundation/SaveWriteError.h"
#include "game/foundation/Saver.h"
#include "game/foundation/SettingsFolder.h"
#include "platform/core/Log.h"
#include "platform/device/PreferenceStore.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Veltmoor
{
namespace
{

// An element record that only its constructor can build, as the currency entries are.
class Entry
{
public:
    Entry(CurrencyType currencyType, int count) : currencyType(currencyType), count(count) {}
    // The names are asked for in a different case from the one Members writes, which shows that
    // the lookup ignores case. A parameter missing from the text comes back as zero.
    static Entry Construct(const RecordParameters& p)
    {
        return Entry(p.Get<CurrencyType>("currencytype"), p.Get<int>("COUNT"));
    }
    // Self is a template parameter so that one list serves both reading and writing a const
    // record. Its order is the order in the file.
    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("CurrencyType", self.currencyType);
        archive.Member("Count", self.count);
    }
    // Lets the tests compare whole vectors of entries.
    bool operator==(const Entry&) const = default;

    CurrencyType currencyType;
    int count;
};

struct Nested
{
    int value = 0;
    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("Value", self.value);
    }
};

// Has one member of each kind a record can hold. Most defaults differ from zero, so a member kept
// at its default can be told from one that was reset.
struct Progress
{
    int level = 1;
    float speed = 0.1f;
    double ratio = 0.25;
    bool sound = true;
    std::int64_t tick = 0;
    CurrencyType favourite = CurrencyType::Crystals;
    std::string name = "player";
    // Starts with one entry to show that loaded entries are added to it and do not replace it.
    std::vector<Entry> entries{Entry(CurrencyType::Gold, 5)};
    std::optional<Nested> extra;
    // Left out of Members on purpose: it appears in no text and keeps 7 through a load.
    int notSaved = 7;

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("Level", self.level);
        archive.Member("Speed", self.speed);
        archive.Member("Ratio", self.ratio);
        archive.Member("Sound", self.sound);
        archive.Member("Tick", self.tick);
        archive.Member("Favourite", self.favourite);
        archive.Member("Name", self.name);
        archive.Member("Entries", self.entries);
        archive.Member("Extra", self.extra);
    }
};

// The exact text of a default record. Enumerators are written as numbers, so Crystals is 1 and
// Gold is 0, and the empty optional is written as null.
constexpr const char* DefaultProgressJson =
    R"({"Level":1,"Speed":0.1,"Ratio":0.25,"Sound":true,"Tick":0,"Favourite":1,"Name":"player",)"
    R"("Entries":[{"CurrencyType":0,"Count":5}],"Extra":null})";

TEST(JsonRecordTest, WritesCompactlyInDeclarationOrder)
{
    EXPECT_EQ(JsonRecord::ToText(Progress{}), DefaultProgressJson);
    Progress p;
    // A whole number in a float keeps its decimal point: "1.0", not "1".
    p.speed = 1.0f;
    // Too large for 32 bits, so it shows that the tick is written in full.
    p.tick = 9000000000LL;
    p.extra = Nested{3};
    EXPECT_EQ(
        JsonRecord::ToText(p),
        R"({"Level":1,"Speed":1.0,"Ratio":0.25,"Sound":true,"Tick":9000000000,"Favourite":1,"Name":"player",)"
        R"("Entries":[{"CurrencyType":0,"Count":5}],"Extra":{"Value":3}})");
}

TEST(JsonRecordTest, ReadingKeepsDefaultsIgnoresUnknownsAndAppendsToCollections)
{
    // Level and Extra are set from the text, Unknown is skipped, and Speed and Name are absent and
    // stay as constructed. The first entry gives its keys in another order and case; the second
    // has none that Entry knows.
    const Progress p = JsonRecord::FromText<Progress>(
        R"({"Level":4,"Unknown":[1,2],"Entries":[{"count":9,"CURRENCYTYPE":2},{"Other":1}],"Extra":{"Value":2}})");
    EXPECT_EQ(p.level, 4);
    EXPECT_FLOAT_EQ(p.speed, 0.1f);
    EXPECT_EQ(p.name, "player");
    EXPECT_EQ(p.notSaved, 7);
    ASSERT_TRUE(p.extra.has_value());
    EXPECT_EQ(p.extra->value, 2);
    // Appended after the constructor's entry; a parameter without a member gets its zero value.
    EXPECT_EQ(p.entries, (std::vector<Entry>{Entry(CurrencyType::Gold, 5), Entry(CurrencyType::Life, 9),
                                             Entry(CurrencyType::Gold, 0)}));
}

TEST(JsonRecordTest, BadTextIsAFormatError)
{
    // Some of these are valid JSON of the wrong shape: an array or null where an object is needed,
    // 1.5 for an int, 1 for a bool. They are refused rather than converted.
    for (const char* text :
         {"", "{\"Level\":", "[1]", "null", "{\"Level\":\"two\"}", "{\"Level\":1.5}", "{\"Sound\":1}"})
        EXPECT_THROW(JsonRecord::FromText<Progress>(text), JsonFormatError) << text;
}

// Numbers past a member's range are clamped, on the way in and on the way out, so a wild value never
// makes a record that fails to load (and so starts the player over).
TEST(JsonRecordTest, NumbersPastTheirRangeAreClampedBothWays)
{
    constexpr auto int64Max = std::numeric_limits<std::int64_t>::max();
    constexpr auto floatMax = std::numeric_limits<float>::max();
    // Each row puts one member past its range, or gives null for it; the columns hold what all
    // three must be afterwards, which is the default for those the text leaves out.
    const struct
    {
        const char* text;
        std::int64_t tick;
        int level;
        float speed;
    } cases[] = {
        {R"({"Tick":9.3e18})", int64Max, 1, 0.1f},
        {R"({"Tick":9223372036854775808.0})", int64Max, 1, 0.1f}, // 2^63 exactly
        {R"({"Tick":-1e19})", std::numeric_limits<std::int64_t>::min(), 1, 0.1f},
        {R"({"Tick":18446744073709551615})", int64Max, 1, 0.1f},
        {R"({"Level":1e10})", 0, std::numeric_limits<int>::max(), 0.1f},
        {R"({"Level":-3000000000})", 0, std::numeric_limits<int>::min(), 0.1f},
        {R"({"Speed":1e39})", 0, 1, floatMax},
        {R"({"Speed":-1e39})", 0, 1, -floatMax},
        {R"({"Speed":null,"Level":3})", 0, 3, 0.1f}, // what an infinite speed used to be written as
    };
    for (const auto& c : cases)
    {
        const Progress p = JsonRecord::FromText<Progress>(c.text);
        EXPECT_EQ(p.tick, c.tick) << c.text;
        EXPECT_EQ(p.level, c.level) << c.text;
        // Exact equality is meant: a clamped speed is the limit itself, not a value near it.
        EXPECT_EQ(p.speed, c.speed) << c.text;
    }

    // The way out: infinities are written as the nearest finite limit and NaN as 0, since JSON has
    // no form for either.
    Progress wild;
    wild.speed = std::numeric_limits<float>::infinity();
    wild.ratio = -std::numeric_limits<double>::infinity();
    Progress notANumber;
    notANumber.speed = std::numeric_limits<float>::quiet_NaN();
    notANumber.ratio = std::numeric_limits<double>::quiet_NaN();
    for (const Progress& p : {wild, notANumber})
    {
        const std::string text = JsonRecord::ToText(p);
        // The comma matters. Extra is empty and written last, as "null}", which is allowed; a null
        // followed by a comma would be one of the numbers.
        EXPECT_EQ(text.find("null,"), std::string::npos) << text;
        const Progress back = JsonRecord::FromText<Progress>(text);
        EXPECT_EQ(back.speed, std::isnan(p.speed) ? 0.0f : floatMax) << text;
        EXPECT_EQ(back.ratio, std::isnan(p.ratio) ? 0.0 : std::numeric_limits<double>::lowest()) << text;
    }
}

// Wraps a single value under the key "V", so that one kind of value at a time can be compared with
// the library's text.
template <typename T> struct One
{
    T value;
    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("V", self.value);
    }
};

// The text is written without the JSON library's tree; numbers and strings must still come out byte for
// byte as its dump writes them, or files written before would not match the ones written now.
TEST(JsonRecordTest, NumbersAndStringsAreWrittenAsTheJsonLibraryWritesThem)
{
    // The reference text: no indentation, UTF-8 left unescaped, and invalid bytes replaced, where
    // the library's default handler would throw.
    const auto library = [](const nlohmann::ordered_json& value)
    {
        return nlohmann::ordered_json{{"V", value}}.dump(-1, ' ', false,
                                                         nlohmann::ordered_json::error_handler_t::replace);
    };
    // Includes negative zero, the smallest subnormal and the largest finite double, where number
    // writers tend to differ.
    for (double d : {0.0, -0.0, 1.0, 0.25, 1e20, 1e-7, -123456.789, 5e-324, 1.7976931348623157e308})
        EXPECT_EQ(JsonRecord::ToText(One<double>{d}), library(d)) << d;
    // The float goes through ShortestFloat first; widened directly to double, 0.1f would come out
    // as 0.10000000149011612.
    for (float f : {0.1f, 1.0f, -2.5f, 3e38f, 1e-30f, 16777216.0f})
        EXPECT_EQ(JsonRecord::ToText(One<float>{f}), library(ShortestFloat(f))) << f;
    for (std::int64_t i : {std::int64_t{0}, std::int64_t{-1}, std::numeric_limits<std::int64_t>::min(),
                           std::numeric_limits<std::int64_t>::max()})
        EXPECT_EQ(JsonRecord::ToText(One<std::int64_t>{i}), library(i)) << i;
    // Above the int64 range, so it must be written as an unsigned number and not wrap to -1.
    EXPECT_EQ(JsonRecord::ToText(One<std::uint64_t>{std::numeric_limits<std::uint64_t>::max()}),
              library(std::numeric_limits<std::uint64_t>::max()));
    // Covers quotes, control characters, valid multi-byte text, bytes that are never valid UTF-8,
    // and a sequence cut off before its last byte.
    for (const char* text : {"", "plain", "quote \" and \\ back", "line\nbreak\ttab\x01\x1f\x7f",
                             "caf\xc3\xa9 \xe2\x82\xac", "bad \xff\xfe utf-8", "cut \xe2\x82"})
        EXPECT_EQ(JsonRecord::ToText(One<std::string>{text}), library(text)) << text;
    // An empty collection is written as [] and an empty optional as null; neither is left out.
    EXPECT_EQ(JsonRecord::ToText(One<std::vector<One<int>>>{}), library(nlohmann::ordered_json::array()));
    EXPECT_EQ(JsonRecord::ToText(One<std::optional<bool>>{}), library(nullptr));
}

TEST(CryptoTest, Base64RoundTripAndErrors)
{
    // Five bytes fill eight characters with one "=" of padding; the ten bytes of the next word
    // need sixteen with two.
    EXPECT_EQ(Crypto::EncodeBase64("Level"), "TGV2ZWw=");
    EXPECT_EQ(Crypto::EncodeBase64("Currencies"), "Q3VycmVuY2llcw==");
    EXPECT_EQ(Crypto::EncodeBase64(""), "");
    // Line breaks and spaces inside the text are skipped before its length is judged.
    EXPECT_EQ(Crypto::DecodeBase64("TGV2\nZWw ="), "Level");
    const std::string russian = "Уровень";
    EXPECT_EQ(Crypto::DecodeBase64(Crypto::EncodeBase64(russian)), russian);
    // In turn: padding missing, a character outside the alphabet, padding in the middle, too much
    // padding, and plain JSON. Refusing the last is what lets a load tell a plain record from an
    // encoded one.
    for (const char* bad : {"TGV2ZWw", "TGV*ZWw=", "T=V2ZWw=", "TGV2Z===", "{\"Level\":1}"})
        EXPECT_THROW(Crypto::DecodeBase64(bad), Base64FormatError) << bad;
}

TEST(SaveFileNamesTest, EncodedNamesKeepTheirPaddingAndUnusableNamesAreNamed)
{
    // The "=" of the encoding is part of the name on disk; dropping it would make existing saves
    // impossible to find.
    EXPECT_EQ(SaveLoadSettings("Level").EncodedName(), "TGV2ZWw=.json");
    EXPECT_EQ(SaveLoadSettings("Level").PlainName(), "Level.json");
    // A "/" in the encoded name would be taken as a folder separator, so such a name is reported
    // as a problem.
    EXPECT_NE(SaveLoadSettings("\x3f\x3f\x3f").Problem(), ""); // "???" encodes as "Pz8/"
    EXPECT_NE(SaveLoadSettings("").Problem(), "");
}

// The check reads the names the assets really give, wherever in an asset a save file is described.
TEST(SaveFileNamesTest, TheStartUpCheckReadsTheAssetsAndRefusesASharedOrUnusableName)
{
    // The settings shipped in the source tree must pass the check themselves.
    EXPECT_NO_THROW(SaveFileNames::Check(
        SettingsFolder(std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data" / "settings")));

    // Each row is the content of a second asset placed beside one that already claims "Level". The
    // third row hides the name inside an array, so the message must give the whole path,
    // holders[1].save.fileName.
    const struct
    {
        const char* second;
        const char* error; // empty: accepted
    } cases[] = {
        {R"({"saveLoadSettings":{"fileName":"Score","extensionType":0}})", ""},
        {R"({"saveLoadSettings":{"fileName":"Level","extensionType":0}})",
         "ScoreSettings.json: field 'saveLoadSettings.fileName' names the save file 'Level.json' that "
         "LevelSettings.json (Level) names too"},
        {R"({"holders":[{"x":1},{"save":{"fileName":"Level","extensionType":0}}]})",
         "field 'holders[1].save.fileName' names the save file 'Level.json'"},
        {R"({"saveLoadSettings":{"fileName":"???","extensionType":0}})",
         "'saveLoadSettings.fileName' is unusable"},
        {R"({"saveLoadSettings":{"fileName":"Score","extensionType":3}})",
         "'saveLoadSettings.extensionType'"},
    };
    for (const auto& c : cases)
    {
        // A new folder for each row, so no asset from an earlier row can cause a clash.
        Platform::Testing::TempDir settings;
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // on disk before the check reads it.
        std::ofstream(settings.Path() / "LevelSettings.json")
            << R"({"startLevelAchievement":"A","saveLoadSettings":{"fileName":"Level","extensionType":0}})";
        std::ofstream(settings.Path() / "ScoreSettings.json") << c.second;
        // Claims "Level" too, but is not a JSON asset. The first row is accepted only if this file
        // is passed over.
        std::ofstream(settings.Path() / "notes.txt") << R"({"fileName":"Level","extensionType":0})";
        try
        {
            SaveFileNames::Check(SettingsFolder(settings.Path()));
            // Reached when nothing was thrown, which is right only for the row whose error is
            // empty.
            EXPECT_STREQ(c.error, "") << "accepted " << c.second;
        }
        catch (const ConfigurationError& e)
        {
            // Needed because searching for an empty text succeeds in any message: without this
            // line, a wrongly refused first row would pass.
            EXPECT_NE(std::string(c.error), "") << e.what();
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

// Collects what the code under test logs while it lives.
struct LogCapture
{
    LogCapture()
    {
        // The sink captures nothing and finds its target through this static pointer, so only one
        // capture may be in use at a time.
        current = this;
        Platform::Log::SetSink(
            [](Platform::LogLevel level, std::string_view message)
            {
                // The message is only a view, so its text is copied before the call returns.
                current->lines.emplace_back(message);
                if (level == Platform::LogLevel::Error) current->errors.emplace_back(message);
            });
    }
    // Takes the sink away before the vectors it writes to are destroyed.
    ~LogCapture() { Platform::Log::SetSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Messages of every level, errors included.
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    static inline LogCapture* current = nullptr;
};

class SaveLoadTest : public ::testing::Test
{
protected:
    Testing::TempDataFolder temp;
    // Refers into temp, which is therefore declared first.
    Platform::DataFolder& folder = temp.Folder();
    SaveLoadSettings settings{"Level"};
    const std::string plain = "Level.json";
    // The Base64 form of "Level" with the extension added unencoded.
    const std::string encoded = "TGV2ZWw=.json";
};

TEST_F(SaveLoadTest, FirstStartGivesDefaultsAndWritesNothing)
{
    EXPECT_FALSE(Loader::IsFileExist(folder, settings));
    // A missing file is a normal first start: the result is a default record, and the load itself
    // creates no file.
    const Progress p = Loader::LoadWithCrypto<Progress>(folder, settings);
    EXPECT_EQ(JsonRecord::ToText(p), DefaultProgressJson);
    EXPECT_FALSE(temp.Has(plain));
    EXPECT_FALSE(temp.Has(encoded));
}

TEST_F(SaveLoadTest, EncodedSaveHoldsBase64OfTheJsonAndLoadsBack)
{
    Progress p;
    p.level = 12;
    Saver::SaveWithCrypto(folder, p, settings);
    // The whole JSON text is encoded in one piece, with nothing before or after it.
    EXPECT_EQ(temp.Read(encoded), Crypto::EncodeBase64(JsonRecord::ToText(p)));
    EXPECT_FALSE(temp.Has(plain));
    EXPECT_TRUE(Loader::IsFileExist(folder, settings));
    EXPECT_EQ(Loader::LoadWithCrypto<Progress>(folder, settings).level, 12);
    EXPECT_EQ(Loader::Load<Progress>(folder, settings).level, 1); // the plain load ignores the encoded file
}

// A kept file reuses its buffers (the writer thread's too): a shorter record after a longer one must leave
// nothing of the first.
TEST_F(SaveLoadTest, AKeptEncodedFileWritesWhatTheGenericSaveWrites)
{
    for (const bool background : {false, true})
    {
        SCOPED_TRACE(background ? "handed to the writer" : "at once");
        EncodedSaveFile file(folder, settings);
        // A second folder, so the generic save can write a file of the same name without touching
        // the kept one.
        Testing::TempDataFolder generic;
        Progress p;
        // Each name is shorter than the one before, which would expose any bytes left in a reused
        // buffer.
        for (const char* name : {"a long name that makes the record long", "short", ""})
        {
            p.name = name;
            ++p.level;
            if (background)
            {
                file.Save(p, EncodedSaveFile::When::InBackground);
                // Waits for the writer thread; otherwise the read below could find the previous
                // record, or no file.
                file.Flush();
            }
            else
                file.Save(p);
            Saver::SaveWithCrypto(generic.Folder(), p, settings);
            EXPECT_EQ(temp.Read(encoded), generic.Read(encoded)) << name;
            EXPECT_EQ(Loader::LoadWithCrypto<Progress>(folder, settings).name, name);
        }
        EXPECT_FALSE(temp.Has(plain));
    }
}

TEST_F(SaveLoadTest, HandedOverSavesNeverLandAfterALaterOne)
{
    Progress p;
    {
        // The inner block makes the file's destructor run before the last load.
        EncodedSaveFile file(folder, settings);
        for (int level = 1; level <= 50; ++level)
        {
            p.level = level;
            file.Save(p, EncodedSaveFile::When::InBackground);
        }
        p.level = 99;
        // A direct save that did not wait could be overwritten by one of the 50 still queued, and
        // the load would then give a level from 1 to 50.
        file.Save(p); // waits for the writer first
        EXPECT_EQ(Loader::LoadWithCrypto<Progress>(folder, settings).level, 99);
        p.level = 100;
        // Nothing flushes this save explicitly; only the end of the block does.
        file.Save(p, EncodedSaveFile::When::InBackground);
    } // the file goes: what it was handed is written first
    EXPECT_EQ(Loader::LoadWithCrypto<Progress>(folder, settings).level, 100);
}

TEST_F(SaveLoadTest, OldPlainFileMovesToTheEncodedFormInTwoLoads)
{
    temp.Write(plain, R"({"Level":8})");
    EXPECT_TRUE(Loader::IsFileExist(folder, settings));
    // The first load finds the plain file, reads level 8 from it and renames it to the encoded
    // name.
    EXPECT_EQ(Loader::LoadWithCrypto<Progress>(folder, settings).level, 8);
    EXPECT_FALSE(temp.Has(plain));
    EXPECT_EQ(temp.Read(encoded), R"({"Level":8})"); // moved unchanged

    // The second load meets plain JSON under the encoded name, accepts it and writes the record
    // back as Base64.
    EXPECT_EQ(Loader::LoadWithCrypto<Progress>(folder, settings).level, 8);
    // Only the first ten characters are compared, because the rewritten record now also holds all
    // the other members with their defaults.
    EXPECT_EQ(Crypto::DecodeBase64(temp.Read(encoded)).substr(0, 10), R"({"Level":8)");
    EXPECT_FALSE(temp.Has(plain));
}

TEST_F(SaveLoadTest, APlainFileReplacesAnEncodedOneBesideIt)
{
    Progress old;
    old.level = 3;
    Saver::SaveWithCrypto(folder, old, settings);
    // Placed next to an encoded save of level 3. The plain file wins, and the second load shows
    // that 5 has really replaced it.
    temp.Write(plain, R"({"Level":5})");
    EXPECT_EQ(Loader::LoadWithCrypto<Progress>(folder, settings).level, 5);
    EXPECT_FALSE(temp.Has(plain));
    EXPECT_EQ(Loader::LoadWithCrypto<Progress>(folder, settings).level, 5);
}

TEST_F(SaveLoadTest, BadFilesGiveDefaultsAndEachIsKeptAsideUnderItsOwnNumber)
{
    const std::string good = Crypto::EncodeBase64(R"({"Level":9})");
    // In turn: an empty file, Base64 cut to 13 characters, characters outside the alphabet,
    // encoded text that is not JSON, an encoded array, and plain JSON cut short.
    const std::vector<std::string> bad = {std::string(),
                                          good.substr(0, good.size() - 3),
                                          std::string("%%%%"),
                                          Crypto::EncodeBase64("not json"),
                                          Crypto::EncodeBase64("[]"),
                                          std::string("{\"Lev")};
    for (std::size_t i = 0; i < bad.size(); ++i)
    {
        temp.Write(encoded, bad[i]);
        EXPECT_EQ(Loader::LoadWithCrypto<Progress>(folder, settings).level, 1) << bad[i];
        // The bad file is moved out of the way, so its name is free for the next save.
        EXPECT_FALSE(temp.Has(encoded)) << bad[i];
    }
    // A later bad file never replaces the copy kept of an earlier one.
    for (std::size_t i = 0; i < bad.size(); ++i)
        EXPECT_EQ(temp.Read(encoded + ".corrupt-" + std::to_string(i + 1)), bad[i]);
}

TEST_F(SaveLoadTest, ABadPlainFileIsKeptAsideAndTheEncodedSaveStillLoads)
{
    Progress saved;
    saved.level = 6;
    Saver::SaveWithCrypto(folder, saved, settings);
    temp.Write(plain, "{\"Level\":");
    // Created after the save, so the single line expected below belongs to the load.
    LogCapture log;
    EXPECT_EQ(Loader::LoadWithCrypto<Progress>(folder, settings).level, 6);
    // Set aside under a numbered name, so the next load does not meet it again.
    EXPECT_TRUE(temp.Has(plain + ".corrupt-1"));
    EXPECT_FALSE(temp.Has(plain));
    // The log says what really happens: the encoded record is loaded, nothing starts from defaults.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("encoded save"), std::string::npos) << log.lines[0];
    EXPECT_EQ(log.lines[0].find("defaults"), std::string::npos) << log.lines[0];
}

// What cannot be read is not damage: it stays where it is, the log names it, and no save replaces it.
class UnreadableSaveTest : public SaveLoadTest, public ::testing::WithParamInterface<const char*>
{
protected:
    // Puts the kind of thing the parameter names under `name`; false when this system cannot make it so
    // (permissions do not stop the superuser).
    bool Block(const std::string& name)
    {
        const std::filesystem::path path = folder.Path() / name;
        const std::string kind = GetParam();
        // True only when the directory was newly made.
        if (kind == "directory") return std::filesystem::create_directory(path);
        // Opening a fifo to read normally waits for a writer, so a loader that simply opened it
        // would hang here.
        if (kind == "fifo") return ::mkfifo(path.c_str(), 0600) == 0;
        // A valid record of level 9 lies behind the missing permission: a load that got through
        // would give 9 instead of the default 1.
        temp.Write(name, Crypto::EncodeBase64(R"({"Level":9})"));
        std::filesystem::permissions(path, std::filesystem::perms::none);
        // Asks the system whether reading is really refused, since the superuser can still read
        // the file.
        return ::access(path.c_str(), R_OK) != 0;
    }
    std::filesystem::file_status StatusOf(const std::string& name) const
    {
        // Looks at the entry itself without opening it, so it works for a fifo and for a file
        // without permissions.
        return std::filesystem::symlink_status(folder.Path() / name);
    }
};

TEST_P(UnreadableSaveTest, IsLeftInPlaceLoggedAndNeverReplaced)
{
    if (!Block(encoded)) GTEST_SKIP() << "cannot make an unreadable file here";
    // Taken before the load, so later checks can show that neither the load nor a save changed the
    // entry.
    const auto before = StatusOf(encoded);
    {
        LogCapture log;
        EXPECT_EQ(Loader::LoadWithCrypto<Progress>(folder, settings).level, 1);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find(encoded), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find("left as it is"), std::string::npos) << log.errors[0];
    }
    EXPECT_EQ(StatusOf(encoded).type(), before.type());
    // Setting a file aside is for damaged content; here the content was never seen.
    EXPECT_FALSE(temp.Has(encoded + ".corrupt-1"));

    Progress p;
    p.level = 2;
    EncodedSaveFile kept(folder, settings);
    // The three ways to save an encoded record; each must refuse in the same manner.
    const std::function<void()> saves[] = {[&] { Saver::SaveWithCrypto(folder, p, settings); },
                                           [&] { kept.Save(p); },
                                           [&]
                                           {
                                               kept.Save(p, EncodedSaveFile::When::InBackground);
                                               kept.Flush(); // the writer's failure is reported here
                                           }};
    for (const auto& save : saves)
    {
        try
        {
            save();
            // Records the failure without ending the test, so the remaining ways to save are still
            // tried.
            ADD_FAILURE() << "the save replaced what it could not read";
        }
        catch (const SaveWriteError& e)
        {
            EXPECT_NE(std::string(e.what()).find("kept rather than replaced"), std::string::npos) << e.what();
        }
        // Checked after each attempt: a replacement would leave a regular file with fresh
        // permissions.
        EXPECT_EQ(StatusOf(encoded).type(), before.type());
        EXPECT_EQ(StatusOf(encoded).permissions(), before.permissions());
    }
}

TEST_P(UnreadableSaveTest, AnUnreadableOldPlainFileStaysAndTheEncodedSaveLoads)
{
    Progress saved;
    saved.level = 4;
    // Saved before the plain name is blocked, so that the load has an encoded record of level 4 to
    // fall back on.
    Saver::SaveWithCrypto(folder, saved, settings);
    if (!Block(plain)) GTEST_SKIP() << "cannot make an unreadable file here";
    LogCapture log;
    EXPECT_EQ(Loader::LoadWithCrypto<Progress>(folder, settings).level, 4);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("encoded save"), std::string::npos) << log.errors[0];
    // Tests the status already taken, so the blocked file does not have to be opened.
    EXPECT_TRUE(std::filesystem::exists(StatusOf(plain)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableSaveTest, ::testing::Values("directory", "fifo", "no-permission"),
                         [](const auto& info)
                         {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "no-permission" becomes "nopermission".
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(SaveLoadTest, RemoveDataDeletesBothAndToleratesNeither)
{
    // Nothing has been saved yet, so both files are missing and that must not count as an error.
    EXPECT_NO_THROW(Saver::RemoveData(folder, settings));
    Saver::Save(folder, Progress{}, settings);
    Saver::SaveWithCrypto(folder, Progress{}, settings);
    // The encoded save made after it leaves the plain file untouched, so both exist when
    // RemoveData is called.
    EXPECT_EQ(temp.Read(plain), DefaultProgressJson);
    Saver::RemoveData(folder, settings);
    EXPECT_FALSE(Loader::IsFileExist(folder, settings));
}

TEST_F(SaveLoadTest, PreferencesRoundTripAndMissingKeysAreEmpty)
{
    Platform::PreferenceStore store(folder);
    // A key that was never stored gives an empty text, not an error.
    EXPECT_EQ(Loader::LoadPreference(store, "tutorial"), "");
    Saver::SavePreference(store, "tutorial", "Upgrade");
    // A second store on the same folder has to read the value from disk, which shows that saving
    // wrote it there at once.
    Platform::PreferenceStore reopened(folder);
    EXPECT_EQ(Loader::LoadPreference(reopened, "tutorial"), "Upgrade");
}

} // namespace
} // namespace Veltmoor
