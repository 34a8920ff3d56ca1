// The balance import tool as a designer runs it: what it says when the command line or the file is wrong,
// and that whatever a cell holds, each error stays on one line.
#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Outcome of one tool run, its exit status and its output cut into lines, so a test can check how
// many lines a message took.
struct ToolRun
{
    int status;
    std::vector<std::string> lines;
};

// The executable is started as a real process, so each test goes through `main` and its exit
// codes.
ToolRun RunImport(const std::string& args)
{
    const auto [status, out] =
        Veltmoor::Platform::Testing::RunCommand(std::string(VELTMOOR_IMPORT_EXE) + " " + args);
    ToolRun run{status, {}};
    std::istringstream split(out);
    // `getline` drops each line break and adds no empty entry for a final one, so a single message
    // counts as one line.
    for (std::string line; std::getline(split, line);)
        run.lines.push_back(line);
    return run;
}

std::string ReadFile(const std::filesystem::path& file)
{
    // Binary mode keeps line endings as stored, so comparing two reads compares the exact bytes.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class ImportToolTest : public ::testing::Test
{
protected:
    ImportToolTest()
    {
        // The tests work on a copy in the temporary folder; an import that replaced a sheet would
        // not touch the repository's data.
        std::filesystem::copy(std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data", data,
                              std::filesystem::copy_options::recursive);
    }
    // Writes `csv` unaltered to a file and returns the arguments that import it, overwriting the
    // export of an earlier call in the same test.
    std::string Import(const std::string& sheet, const std::string& csv)
    {
        const std::filesystem::path file = temp.Path() / "export.csv";
        std::ofstream(file, std::ios::binary) << csv;
        return "--data " + data.string() + " --sheet " + sheet + " --file " + file.string();
    }

    Veltmoor::Platform::Testing::TempDir temp;
    // Must stay declared after `temp`, since members are initialised in declaration order and this
    // path is built from it.
    std::filesystem::path data = temp.Path() / "data";
};

TEST_F(ImportToolTest, AHeaderOnlyLevelSheetIsRefusedAndTheLevelsStay)
{
    const std::string before = ReadFile(data / "balance" / "Level.csv");
    const ToolRun r = RunImport(Import("Level", "Id,EnemiesOnLevel,MaxOnScreen,BossHP\n"));
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_NE(r.lines[0].find("no level rows"), std::string::npos) << r.lines[0];
    EXPECT_EQ(ReadFile(data / "balance" / "Level.csv"), before);
}

TEST_F(ImportToolTest, AnErrorStaysOnOneLineWhateverTheCellHolds)
{
    using namespace std::string_literals;
    // A quoted line feed, a quoted CRLF, an embedded NUL and a 500-digit run. The `s` suffix keeps
    // the text after the NUL, which a plain C string would cut off.
    for (const std::string& cell :
         {"\"3\nGold\""s, "\"3\r\n\""s, "3\0x"s, "\"3" + std::string(500, '9') + "x\""})
    {
        const ToolRun r = RunImport(Import("Bonuses", "Id,DropChance\nGold," + cell + "\n"));
        EXPECT_EQ(r.status, 1);
        ASSERT_EQ(r.lines.size(), 1u) << "split into several lines for " << cell;
        EXPECT_NE(r.lines[0].find("row 2, column 2 (DropChance)"), std::string::npos) << r.lines[0];
        // Finding the text after the cell's value shows that neither a NUL nor a long value ended
        // the message early.
        EXPECT_NE(r.lines[0].find("is not an integer"), std::string::npos) << "cut short: " << r.lines[0];
        EXPECT_LT(r.lines[0].size(), 300u) << r.lines[0];
    }
}

TEST_F(ImportToolTest, ADirectoryAsTheFileAndAnOverlongSheetNameAreNamedPlainly)
{
    const ToolRun directory =
        RunImport("--data " + data.string() + " --sheet Level --file " + temp.Path().string());
    EXPECT_EQ(directory.status, 1);
    ASSERT_FALSE(directory.lines.empty());
    EXPECT_NE(directory.lines[0].find("is a directory"), std::string::npos) << directory.lines[0];

    // Needs no `--data`, because the sheet name is rejected during parsing, before settings are
    // loaded; hence status 2, not 1.
    const ToolRun name = RunImport("--sheet " + std::string(5000, 'L'));
    EXPECT_EQ(name.status, 2);
    ASSERT_FALSE(name.lines.empty());
    // `rfind` from position 0 can only match at the start, so this is a prefix check.
    EXPECT_EQ(name.lines[0].rfind("veltmoor-balance-import: unknown worksheet 'LLL", 0), 0u) << name.lines[0];
    EXPECT_LT(name.lines[0].size(), 400u);
}

} // namespace
