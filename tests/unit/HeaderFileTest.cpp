/*
 * Checks that WriteHeaderFile turns a colour table into #define lines with CR LF ends, and that a
 * failed save reports its cause and path while leaving the folder as it was. TableOf builds the
 * input and ExpectedFile the bytes from the same Entries, so the two sides can be compared whole.
 * Failure tests go through WriteExpectingFailure, which returns the caught exception; many then
 * look at the old content and at the folder's names, where a leftover temporary file would show.
 * Some tests skip where the system or user cannot produce the failure.
 */
#include "HeaderFile.h"

#include "CurrentFolder.h"
#include "ExpectedText.h"
#include "FullDevice.h"
#include "LookAlikePaths.h"
#include "OtherProcess.h"
#include "ScratchDir.h"
#include "SmallDisk.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using Entries = std::vector<std::pair<std::string, std::uint32_t>>;

// Append's result is dropped, so entries past the fiftieth would be lost without a sign; keep
// lists within that.
CColorTable TableOf(const Entries& entries) {
    CColorTable table;
    for (const auto& [name, code] : entries)
        table.Append(name.c_str(), static_cast<std::uint16_t>(code));
    return table;
}

// Codes are cut to 16 bits as in TableOf, and the line gets CR LF here where FormatHeaderLine ends
// in a bare LF. No entries give an empty string.
std::string ExpectedFile(const Entries& entries) {
    std::string bytes;
    for (const auto& [name, code] : entries)
        bytes += HeaderLine(name, static_cast<std::uint16_t>(code)) + "\r\n";
    return bytes;
}

TEST(FormatHeaderLine, EndsWithOneLineFeed) {
    EXPECT_EQ(std::string(FormatHeaderLine("RED", 0xF800)), "#define RED  0xF800\n");
    EXPECT_EQ(std::string(FormatHeaderLine("", 0)), "#define   0x0000\n");
    EXPECT_EQ(std::string(FormatHeaderLine("%s%n", 0xFFFF)), "#define %s%n  0xFFFF\n");
}

class WriteHeaderFileTest : public testing::Test {
protected:
    ScratchDir dir;
    std::string path = dir.File("colors.h");
};

TEST_F(WriteHeaderFileTest, WritesKnownFilesByteForByte) {
    // A line takes 8 bytes for #define and its space, the name, 2 spaces, 6 for the code and 2 for
    // CR LF, so RED needs 21, NAVY 22 and the file 43. Each file is shorter than the one before at
    // the same path, so a leftover tail would show too.
    const struct {
        Entries entries;
        const char* bytes;
        std::size_t size;
    } files[] = {
        {{{"RED", 0xF800}, {"NAVY", 0x000F}},
         "#define RED  0xF800\r\n#define NAVY  0x000F\r\n",
         43},
        {{{"dark red", 0x7800}}, "#define dark red  0x7800\r\n", 26},
        {{{"", 0x0000}}, "#define   0x0000\r\n", 18},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.bytes);
        WriteHeaderFile(path.c_str(), TableOf(file.entries));
        const std::string written = ReadBytes(path);
        EXPECT_EQ(written, file.bytes);
        EXPECT_EQ(written.size(), file.size);
    }

    // The first line once more as bytes, in case an escape above is not what it seems.
    WriteHeaderFile(path.c_str(), TableOf(files[0].entries));
    EXPECT_EQ(ReadBytes(path).substr(0, 21),
              std::string("\x23\x64\x65\x66\x69\x6E\x65\x20\x52\x45\x44\x20"
                          "\x20\x30\x78\x46\x38\x30\x30\x0D\x0A"));
}

TEST_F(WriteHeaderFileTest, WritesNamesVerbatim) {
    const Entries entries = {
        {"", 0x0000},
        {"%", 0x001F},
        {"%s%n", 0xFFFF},
        {"a b\tc", 0x0821},
        {"\x80\xA0\xFC\xFF", 0x7BEF},
        {std::string(5000, 'N'), 0xBDF7},
        {"twice", 0x1234},
        {"twice", 0x1234},
    };
    WriteHeaderFile(path.c_str(), TableOf(entries));
    EXPECT_EQ(ReadBytes(path), ExpectedFile(entries));
}

TEST_F(WriteHeaderFileTest, WritesFiftyEntriesInOrder) {
    Entries entries;
    // Names count down while codes go up, so sorting by name would be noticed. The largest code,
    // 49 * 1311 = 64239, still fits in 16 bits.
    for (std::uint32_t i = 0; i < 50; ++i)
        entries.emplace_back("COLOR_" + std::to_string(49 - i), i * 1311);
    WriteHeaderFile(path.c_str(), TableOf(entries));
    EXPECT_EQ(ReadBytes(path), ExpectedFile(entries));
}

// Lines whose LF falls on either side of the output buffer's end must still become CR LF.
TEST_F(WriteHeaderFileTest, TranslatesLineEndsAcrossTheBufferBoundary) {
    // The LF comes after length + 16 bytes, which is 4094, 4095, 4096 and 4097 for the first four
    // lengths and 8016 for the last.
    for (std::size_t length : {4078u, 4079u, 4080u, 4081u, 8000u}) {
        const Entries entries = {{std::string(length, 'x'), 0xF800}, {"tail", 0x001F}};
        WriteHeaderFile(path.c_str(), TableOf(entries));
        EXPECT_EQ(ReadBytes(path), ExpectedFile(entries)) << "name length " << length;
    }
}

TEST_F(WriteHeaderFileTest, AnEmptyTableCutsTheOldFileToZeroBytes) {
    WriteBytes(path, std::string(10000, 'o'));
    WriteHeaderFile(path.c_str(), CColorTable());
    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(ReadBytes(path), "");

    WriteBytes(path, std::string(10000, 'o'));
    WriteHeaderFile(path.c_str(), TableOf({{"A", 1}}));
    EXPECT_EQ(ReadBytes(path), ExpectedFile({{"A", 1}}));
}

TEST_F(WriteHeaderFileTest, ResolvesARelativePathAgainstTheCurrentFolder) {
    {
        // The block ends current's lifetime before the file is looked up by its full path.
        CurrentFolder current;
        ASSERT_TRUE(current.ChangeTo(dir.Path()));
        WriteHeaderFile("relative.h", TableOf({{"R", 0xF800}}));
    }
    EXPECT_EQ(ReadBytes(dir.File("relative.h")), ExpectedFile({{"R", 0xF800}}));
}

// Returns a copy of the exception so that callers can check it after the handler. Without one it
// records a failure and returns a default exception, since the fatal gtest macros cannot be used
// in a function that returns a value.
CFileException WriteExpectingFailure(const std::string& target, const CColorTable& table) {
    try {
        WriteHeaderFile(target.c_str(), table);
    } catch (const CFileException& e) {
        return e;
    }
    ADD_FAILURE() << "writing " << target << " reported success";
    return CFileException();
}

TEST_F(WriteHeaderFileTest, AMissingFolderIsABadPathNamedAsPassed) {
    // The slash is added by hand, so on Windows the path mixes separators and must still come back
    // unchanged.
    const std::string target = dir.File("missing") + "/colors.h";
    const CFileException e = WriteExpectingFailure(target, TableOf({{"A", 1}}));
    EXPECT_EQ(e.m_cause, CFileException::badPath);
    EXPECT_EQ(std::string(e.m_strFileName), target);
    EXPECT_TRUE(dir.Names().empty());
}

TEST_F(WriteHeaderFileTest, AFolderAsTheTargetIsAccessDenied) {
    MakeFolder(path);
    const CFileException e = WriteExpectingFailure(path, TableOf({{"A", 1}}));
    EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    EXPECT_EQ(std::string(e.m_strFileName), path);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"colors.h"});
}

TEST_F(WriteHeaderFileTest, AReadOnlyFileIsAccessDeniedAndKeepsItsContent) {
    if (ReadOnlyIsIgnored())
        GTEST_SKIP() << "this user may write read-only files; run the tests unprivileged";
    WriteBytes(path, "old content\r\n");
    SetReadOnly(path, true);
    const CFileException e = WriteExpectingFailure(path, TableOf({{"A", 1}}));
    EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    EXPECT_EQ(std::string(e.m_strFileName), path);
    EXPECT_EQ(ReadBytes(path), "old content\r\n");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"colors.h"});
}

TEST_F(WriteHeaderFileTest, AFileHeldByAnotherProcessIsASharingViolation) {
    WriteBytes(path, "old content\r\n");
    {
        FileHeldByOtherProcess holder(path);
        const CFileException e = WriteExpectingFailure(path, TableOf({{"A", 1}}));
        EXPECT_EQ(e.m_cause, CFileException::sharingViolation);
        EXPECT_EQ(std::string(e.m_strFileName), path);
    }
    // The checks wait until the holder is gone, and the same save then succeeds, which ties the
    // failure to the hold.
    EXPECT_EQ(ReadBytes(path), "old content\r\n");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"colors.h"});
    WriteHeaderFile(path.c_str(), TableOf({{"A", 1}}));
    EXPECT_EQ(ReadBytes(path), ExpectedFile({{"A", 1}}));
}

class WriteHeaderFileToTheFullDevice : public testing::Test {
protected:
    void SetUp() override {
        if (!FullDevice())
            GTEST_SKIP() << "no always-full file here (Windows has none; Linux and Wine have "
                            "/dev/full)";
    }
    // Member initializers run before SetUp can skip, so a null FullDevice() has to become an empty
    // string here; a std::string must not be built from null.
    const std::string fullDevice = FullDevice() ? FullDevice() : "";
};

// A full disk surfaces at the close for a short table and at a line for a long one; both
// are reported as diskFull with the full path.
TEST_F(WriteHeaderFileToTheFullDevice, FailsWithDiskFullAndTheFullPath) {
    // Fifty lines of 218 bytes make 10,900, against 19 for the short table.
    Entries longTable;
    for (int i = 0; i < 50; ++i)
        longTable.emplace_back(std::string(200, 'L'), 0xFFFF);
    for (const Entries& entries : {Entries{{"A", 1}}, longTable}) {
        const CFileException e = WriteExpectingFailure(fullDevice, TableOf(entries));
        EXPECT_EQ(e.m_cause, CFileException::diskFull);
        EXPECT_EQ(std::string(e.m_strFileName), fullDevice);
    }
}

TEST_F(WriteHeaderFileToTheFullDevice, NamesTheFullPathOfARelativeName) {
    std::string folder = fullDevice;
    // Cuts off the five characters of /full, so /dev/full leaves /dev.
    folder.resize(folder.size() - 5);
    CurrentFolder current;
    ASSERT_TRUE(current.ChangeTo(folder));
    const CFileException e = WriteExpectingFailure("full", TableOf({{"A", 1}}));
    EXPECT_EQ(e.m_cause, CFileException::diskFull);
    EXPECT_EQ(std::string(e.m_strFileName), fullDevice);
}

// A save that runs out of space leaves the old file byte for byte and no temporary file.
TEST(WriteHeaderFileOnAFullDisk, KeepsTheOldFileWhole) {
    SmallDisk disk;
    if (disk.Folder().empty())
        GTEST_SKIP() << disk.Why();
    const std::string target = PathIn(disk.Folder(), "good.h");
    const Entries old = {{"RED", 0xF800}, {"GREEN", 0x07E0}, {"BLUE", 0x001F}};
    WriteHeaderFile(target.c_str(), TableOf(old));
    Entries big;
    // Fifty lines of 2018 bytes make 100,900, more than the 65,536 of kRoom, while the three old
    // lines need 66. The assertion below catches a table that has become too small to fail.
    for (int i = 0; i < 50; ++i)
        big.emplace_back(std::string(2000, static_cast<char>('A' + i % 26)), 0x1234);
    ASSERT_GT(ExpectedFile(big).size(), SmallDisk::kRoom);

    const CFileException e = WriteExpectingFailure(target, TableOf(big));
    EXPECT_EQ(e.m_cause, CFileException::diskFull);
    EXPECT_EQ(std::string(e.m_strFileName), target);
    EXPECT_EQ(ReadBytes(target), ExpectedFile(old));
    EXPECT_EQ(NamesIn(disk.Folder()), std::vector<std::string>{"good.h"});
}

// Every character of the path reaches the file system: no look-alike folder gets the file.
TEST_F(WriteHeaderFileTest, WritesExactlyWhereThePathPoints) {
    for (const LookAlikePath& c : kLookAlikePaths) {
        ScratchDir root;
        const std::string target = MakeLookAlikeCase(root, c);
        WriteHeaderFile(target.c_str(), TableOf({{"A", 1}}));
        EXPECT_EQ(ReadBytes(target), ExpectedFile({{"A", 1}})) << target;
        if (*c.lookAlike) {
            EXPECT_TRUE(NamesIn(root.File(c.lookAlike)).empty()) << target;
        }
    }
}

// Long paths are saved whole, on both sides of the old 260-character limit.
TEST_F(WriteHeaderFileTest, WritesLongPaths) {
    for (std::size_t length : {259u, 260u, 300u, 1000u}) {
        std::string folder = dir.Path();
        const std::size_t fileLength = 12;
        while (folder.size() + 1 + fileLength < length) {
            // Folders of up to 100 characters are added until 12 or fewer remain for the file
            // name. From a 30-character folder to 259, the names take 100, 100 and 13, the path
            // grows to 131, 232 and 246, and the file name fills the last 12. The loop condition
            // keeps room from wrapping below zero; a room of 0 is raised to 1, which leaves 11 for
            // the file name.
            const std::size_t room = length - folder.size() - 1 - fileLength - 1;
            folder = PathIn(folder, std::string(room > 100 ? 100 : (room < 1 ? 1 : room), 'd'));
            MakeFolder(folder);
        }
        std::string target = PathIn(folder, std::string(length - folder.size() - 1, 'f'));
        ASSERT_EQ(target.size(), length);
        WriteHeaderFile(target.c_str(), TableOf({{"LONG", 0xFFFF}}));
        EXPECT_EQ(ReadBytes(target), ExpectedFile({{"LONG", 0xFFFF}})) << "path length " << length;
        // The second save replaces a file at that length, where the first one created it.
        WriteHeaderFile(target.c_str(), TableOf({{"AGAIN", 0x0001}}));
        EXPECT_EQ(ReadBytes(target), ExpectedFile({{"AGAIN", 0x0001}})) << "path length " << length;
    }
}

#ifndef _WIN32
// The new file keeps the old one's permissions; a folder nobody may write to refuses the save.
TEST_F(WriteHeaderFileTest, KeepsTheModeOfTheReplacedFile) {
    WriteBytes(path, "old");
    // chmod sets the mode whatever the umask is, and the mask in the last check drops the file
    // type bits.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    WriteHeaderFile(path.c_str(), TableOf({{"A", 1}}));
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(WriteHeaderFileTest, AReadOnlyFolderIsAccessDeniedAndKeepsTheFile) {
    if (ReadOnlyIsIgnored())
        GTEST_SKIP() << "this user may write read-only folders; run the tests unprivileged";
    WriteBytes(path, "old content\r\n");
    ASSERT_EQ(chmod(dir.Path().c_str(), 0555), 0);
    const CFileException e = WriteExpectingFailure(path, TableOf({{"A", 1}}));
    // Write permission has to return before the test ends: RemoveFolder widens the entries below
    // the folder but not the folder itself, and could not empty it at 0555.
    ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
    EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    EXPECT_EQ(std::string(e.m_strFileName), path);
    EXPECT_EQ(ReadBytes(path), "old content\r\n");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"colors.h"});
}
#endif

} // namespace
