/*
 * Runs a data folder against a real temporary directory and checks both the returned results and
 * the files left on disk. Writing goes through a temporary file that then replaces the target, so
 * many of the checks list the directory to see that nothing else is left over. A hook between the
 * two steps lets the tests stop a write at its most delicate moment. Other tests cover which names
 * are accepted, how damaged files are set aside, and what happens when a name belongs to something
 * other than a regular file.
 */
#include "platform/device/DataFolder.h"

#include "tests/support/TempDir.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>

namespace Veltmoor::Platform
{
namespace
{
using testing::ElementsAre;
using Testing::TempDir;

// Reads the bytes directly instead of through the folder, since the path given is that of a
// temporary file. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class DataFolderTest : public testing::Test
{
protected:
    DataFolder Folder()
    {
        std::string error;
        // Uses a subfolder rather than the temporary directory itself, so that a test can list the
        // parent and notice a file written outside. Calling this again in the same test reopens
        // the same folder with its files.
        auto folder = DataFolder::Open(temp.Path() / "data", &error);
        EXPECT_TRUE(folder) << error;
        return *folder;
    }

    // Each test gets its own fixture object and so its own directory; nothing carries over between
    // tests.
    TempDir temp;
};

TEST_F(DataFolderTest, FailureBetweenWriteAndRenameKeepsOldContentsAndLeavesNoTemporary)
{
    DataFolder folder = Folder();
    ASSERT_TRUE(folder.WriteAllText("Level.json", "old"));

    std::string seenInTemporary;
    // A hook that refuses and one that throws stand for a failure and a crash between the two steps.
    folder.SetBeforeReplaceHook(
        [&](const std::filesystem::path& temporary)
        {
            // The temporary has to be read here, while it still exists: the refusal below makes
            // the folder delete it.
            seenInTemporary = ReadFile(temporary);
            return false;
        });
    const Status refused = folder.WriteAllText("Level.json", "new");
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.Error().find("Level.json"), std::string::npos) << refused.Error();
    EXPECT_EQ(seenInTemporary, "new") << "the new contents were fully written before the replace step";
    EXPECT_EQ(folder.ReadAllText("Level.json"), "old");
    // A temporary left behind would show up in this list as a second entry.
    EXPECT_THAT(TempDir::List(folder.Path()), ElementsAre("Level.json"));

    folder.SetBeforeReplaceHook([](const std::filesystem::path&) -> bool
                                { throw std::runtime_error("crash"); });
    // The exception passes through to the caller, but the temporary must be removed on the way
    // out, just as after a plain refusal.
    EXPECT_THROW((void)folder.WriteAllText("Level.json", "newer"), std::runtime_error);
    EXPECT_EQ(folder.ReadAllText("Level.json"), "old");
    EXPECT_THAT(TempDir::List(folder.Path()), ElementsAre("Level.json"));

    // An empty hook switches the check off, and the same folder object can write again after both
    // failures.
    folder.SetBeforeReplaceHook({});
    ASSERT_TRUE(folder.WriteAllText("Level.json", "newest"));
    EXPECT_EQ(folder.ReadAllText("Level.json"), "newest");
}

TEST_F(DataFolderTest, TemporaryLeftByARealCrashIsRemovedOnOpen)
{
    {
        DataFolder folder = Folder();
        ASSERT_TRUE(folder.WriteAllText("Level.json", "saved"));
    }
    // What a process killed mid-write leaves behind.
    std::ofstream(temp.Path() / "data" / ".tmp-Level.json-a1B2c3") << "torn";

    // The first folder object is gone before the torn file is planted, so only this second Open
    // can have removed it.
    DataFolder reopened = Folder();
    EXPECT_THAT(TempDir::List(reopened.Path()), ElementsAre("Level.json"));
    EXPECT_EQ(reopened.ReadAllText("Level.json"), "saved");
}

TEST_F(DataFolderTest, FailedRenameStepIsReportedAndCleanedUp)
{
    DataFolder folder = Folder();
    // A file cannot be renamed over a directory, so this makes the replace step fail without a
    // hook.
    std::filesystem::create_directory(folder.Path() / "Busy.json");
    const Status status = folder.WriteAllText("Busy.json", "text");
    EXPECT_FALSE(status);
    EXPECT_NE(status.Error().find("Busy.json"), std::string::npos) << status.Error();
    EXPECT_THAT(TempDir::List(folder.Path()), ElementsAre("Busy.json"));
}

TEST_F(DataFolderTest, NamesThatAreNotPlainFileNamesAreRefusedByEveryOperation)
{
    DataFolder folder = Folder();
    ASSERT_TRUE(folder.WriteAllText("Good.json", "kept"));
    const std::string tooLong(201, 'a');
    // The name with a NUL is given its length, 8; without it the string would end at the NUL and
    // become the acceptable name \"nul\".
    for (const std::string& name :
         std::vector<std::string>{"", ".", "..", "../escape", "a/b", "/etc/passwd", "..\\escape", "dir\\file",
                                  ".hidden", std::string("nul\0byte", 8), tooLong})
    {
        SCOPED_TRACE("name \"" + name + "\"");
        std::string why;
        EXPECT_FALSE(DataFolder::IsValidName(name, &why));
        EXPECT_FALSE(why.empty());
        // The operations are tried one by one, since a single one that skipped the name check
        // would be enough to reach outside the folder.
        EXPECT_FALSE(folder.PathOf(name));
        EXPECT_FALSE(folder.Exists(name));
        EXPECT_FALSE(folder.WriteAllText(name, "x"));
        EXPECT_FALSE(folder.AppendText(name, "x"));
        EXPECT_FALSE(folder.ReadAllText(name, &why));
        EXPECT_FALSE(folder.Delete(name));
        // Rename takes two names, so a bad one is tried on each side. Good.json must come through
        // both attempts untouched.
        EXPECT_FALSE(folder.Rename("Good.json", name));
        EXPECT_FALSE(folder.Rename(name, "Good.json"));
    }
    EXPECT_THAT(TempDir::List(folder.Path()), ElementsAre("Good.json"));
    EXPECT_THAT(TempDir::List(temp.Path()), ElementsAre("data")) << "nothing escaped the folder";
    EXPECT_EQ(folder.ReadAllText("Good.json"), "kept");

    // Names that only look suspicious are ordinary files.
    for (const std::string& name :
         std::vector<std::string>{"a..b", "TGV2ZWw=.json", "имя.json", "with space"})
    {
        SCOPED_TRACE(name);
        EXPECT_TRUE(DataFolder::IsValidName(name));
        // The name doubles as the contents, so two names that ended up in the same file would be
        // noticed.
        EXPECT_TRUE(folder.WriteAllText(name, name));
        EXPECT_EQ(folder.ReadAllText(name), name);
    }
}

TEST_F(DataFolderTest, FileOperations)
{
    DataFolder folder = Folder();
    std::string error;
    EXPECT_FALSE(folder.ReadAllText("Missing.json", &error));
    EXPECT_NE(error.find("Missing.json"), std::string::npos) << error;
    EXPECT_TRUE(folder.Delete("Missing.json")) << "deleting what is not there is not an error";
    EXPECT_FALSE(folder.Rename("Missing.json", "Other.json"));

    // The explicit length carries the NUL and what follows it into the string. Together with the
    // CR LF and the non-ASCII letters it shows that the bytes are stored unchanged, with no text
    // conversion.
    const std::string bytes("line1\r\nкириллица\0tail", 27);
    ASSERT_TRUE(folder.WriteAllText("Plain.json", bytes));
    EXPECT_EQ(folder.ReadAllText("Plain.json"), bytes);

    ASSERT_TRUE(folder.WriteAllText("Encoded.json", "older"));
    ASSERT_TRUE(folder.Rename("Plain.json", "Encoded.json")) << "an existing target is replaced";
    EXPECT_FALSE(folder.Exists("Plain.json"));
    EXPECT_EQ(folder.ReadAllText("Encoded.json"), bytes);

    // Appending creates the file when it does not exist yet.
    ASSERT_TRUE(folder.AppendText("log.txt", "a\n"));
    ASSERT_TRUE(folder.AppendText("log.txt", "b\n"));
    EXPECT_EQ(folder.ReadAllText("log.txt"), "a\nb\n");

    ASSERT_TRUE(folder.Delete("Encoded.json"));
    EXPECT_FALSE(folder.Exists("Encoded.json"));
}

TEST_F(DataFolderTest, SetAsideNeverOverwritesAnEarlierCopy)
{
    DataFolder folder = Folder();
    ASSERT_TRUE(folder.WriteAllText("prefs.json", "first"));
    EXPECT_EQ(folder.SetAside("prefs.json"), "prefs.json.corrupt-1");
    ASSERT_TRUE(folder.WriteAllText("prefs.json", "second"));
    // Number 1 is taken by the first copy, so the next one gets 2. Setting aside moves the file,
    // which leaves the original name free for a new write.
    EXPECT_EQ(folder.SetAside("prefs.json"), "prefs.json.corrupt-2");
    EXPECT_EQ(folder.ReadAllText("prefs.json.corrupt-1"), "first");
    EXPECT_EQ(folder.ReadAllText("prefs.json.corrupt-2"), "second");
    EXPECT_FALSE(folder.Exists("prefs.json"));
    EXPECT_FALSE(folder.SetAside("prefs.json")) << "nothing to set aside";
}

TEST_F(DataFolderTest, InspectTellsWhatStandsUnderANameAndReadingAFifoDoesNotWait)
{
    DataFolder folder = Folder();
    ASSERT_TRUE(folder.WriteAllText("file.json", "x"));
    std::filesystem::create_directory(folder.Path() / "dir.json");
    ASSERT_EQ(::mkfifo((folder.Path() / "fifo.json").c_str(), 0600), 0);
    // The link exists but its target does not. Inspect follows the link and so reports the name as
    // missing.
    std::filesystem::create_symlink(folder.Path() / "gone", folder.Path() / "dangling.json");

    std::string why;
    EXPECT_EQ(folder.Inspect("file.json"), DataFolder::Entry::Readable);
    EXPECT_EQ(folder.Inspect("none.json"), DataFolder::Entry::Missing);
    EXPECT_EQ(folder.Inspect("dangling.json"), DataFolder::Entry::Missing);
    // A name that is not allowed is also reported as missing, not as unreadable.
    EXPECT_EQ(folder.Inspect("../x"), DataFolder::Entry::Missing);
    EXPECT_EQ(folder.Inspect("dir.json", &why), DataFolder::Entry::Unreadable);
    EXPECT_EQ(why, "is a directory");
    EXPECT_EQ(folder.Inspect("fifo.json", &why), DataFolder::Entry::Unreadable);
    EXPECT_EQ(why, "is a FIFO");

    std::string error;
    // Opening a FIFO for reading normally waits until someone opens it for writing, so the read
    // must turn it down without waiting.
    EXPECT_FALSE(folder.ReadAllText("fifo.json", &error)) << "no writer: this would block forever";
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_FALSE(folder.ReadAllText("dir.json", &error));
    EXPECT_NE(error.find("is a directory"), std::string::npos) << error;
}

TEST_F(DataFolderTest, OpenCreatesMissingFoldersAndRefusesAFile)
{
    std::string error;
    auto nested = DataFolder::Open(temp.Path() / "a" / "b" / "c", &error);
    ASSERT_TRUE(nested) << error;
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "a" / "b" / "c"));

    // The temporary stream closes at the end of the statement, so the file is on disk before Open
    // meets it.
    std::ofstream(temp.Path() / "file") << "x";
    EXPECT_FALSE(DataFolder::Open(temp.Path() / "file", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(DataFolder::Open("", &error));
}

} // namespace
} // namespace Veltmoor::Platform
