/*
 * Checks CStdioFile by writing through it and reading the result back with ReadBytes, which
 * translates nothing. The tests cover line ends, output larger than the buffer, locking between
 * two objects, errors filled in by Open, and the moment the target changes. New content waits in a
 * second file in the same folder until Close puts it in place, so several tests count the folder's
 * names as well as comparing bytes.
 */
#include "CStdioFile.h"

#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

// A text in the ANSI code page (a colour name) is not taken for a path without saying so; the
// bytes of a literal or an argument are.
static_assert(!std::is_convertible_v<CString, CUtf8Path>);
static_assert(std::is_convertible_v<const char*, CUtf8Path>);

class CStdioFileTest : public testing::Test {
protected:
    // dir has to come before path, whose initializer calls it; path is just a name, and no file
    // exists there yet.
    ScratchDir dir;
    std::string path = dir.File("out.txt");
};

TEST_F(CStdioFileTest, TurnsEveryLineFeedIntoCrLfAndPassesOtherBytes) {
    CStdioFile file(path.c_str(), CStdioFile::modeCreate | CStdioFile::modeWrite);
    // An LF gets a CR whatever byte comes before it, so an existing CR LF comes out as CR CR LF.
    file.WriteString("a\nb\r\n\n");
    file.WriteString("\x80\xFF\x1A tail");
    file.Close();
    EXPECT_EQ(ReadBytes(path), "a\r\nb\r\r\n\r\n\x80\xFF\x1A tail");
}

TEST_F(CStdioFileTest, TypeBinaryWritesLineFeedsAsTheyAre) {
    CStdioFile file(path.c_str(),
                    CStdioFile::modeCreate | CStdioFile::modeWrite | CStdioFile::typeBinary);
    file.WriteString("a\nb\r\n\n\x80");
    file.Close();
    EXPECT_EQ(ReadBytes(path), "a\nb\r\n\n\x80");
}

TEST_F(CStdioFileTest, WritesMoreThanItsBufferHolds) {
    std::string text, expected;
    // 28,890 bytes go in by one call and 31,890 come out, one more for each of the 3000 lines.
    for (int i = 0; i < 3000; ++i) {
        text += "line " + std::to_string(i) + "\n";
        expected += "line " + std::to_string(i) + "\r\n";
    }
    CStdioFile file(path.c_str(), CStdioFile::modeCreate | CStdioFile::modeWrite);
    file.WriteString(text.c_str());
    file.Close();
    EXPECT_EQ(ReadBytes(path), expected);
}

TEST_F(CStdioFileTest, KeepsOthersOutOfAnExistingFileWhileOpen) {
    WriteBytes(path, "old");
    CStdioFile first(path.c_str(), CStdioFile::modeCreate | CStdioFile::modeWrite);
    CStdioFile second;
    CFileException error;
    EXPECT_FALSE(second.Open(path.c_str(), CStdioFile::modeCreate | CStdioFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
    first.Close();
    EXPECT_TRUE(second.Open(path.c_str(), CStdioFile::modeCreate | CStdioFile::modeWrite, &error));
    second.Close();
}

TEST_F(CStdioFileTest, OpenReportsThePathAsPassed) {
    // The missing folders and the .. are there so that a shortened or resolved path would differ
    // from the one passed.
    const std::string target = dir.File("no") + "/such/../file.h";
    CStdioFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(target.c_str(), CStdioFile::modeCreate | CStdioFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::badPath);
    EXPECT_NE(error.m_lOsError, 0);
    EXPECT_EQ(std::string(error.m_strFileName), target);
}

// Until Close the target is what it was; then it is the new content, whole.
TEST_F(CStdioFileTest, TheTargetChangesOnlyAtClose) {
    // The first pass starts without a target and the second with old bytes, so the name count is 1
    // for the waiting file alone and 2 with the target beside it.
    for (const char* old : {static_cast<const char*>(nullptr), "old bytes"}) {
        if (old)
            WriteBytes(path, old);
        CStdioFile file(path.c_str(), CStdioFile::modeCreate | CStdioFile::modeWrite);
        file.WriteString(std::string(3 * CStdioFile::kBufferSize, 'n').c_str());
        // The new bytes wait beside the target, which Windows keeps even from readers now.
        EXPECT_EQ(FileExists(path), old != nullptr);
        EXPECT_EQ(dir.Names().size(), old ? 2u : 1u);
        file.Close();
        EXPECT_EQ(ReadBytes(path), std::string(3 * CStdioFile::kBufferSize, 'n'));
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"out.txt"});
    }
}

TEST_F(CStdioFileTest, AnUnclosedFileLeavesTheTargetAndNoTrace) {
    for (const char* old : {static_cast<const char*>(nullptr), "old bytes"}) {
        if (old)
            WriteBytes(path, old);
        {
            // The inner block ends without Close, so the destructor has to discard the output.
            CStdioFile file(path.c_str(), CStdioFile::modeCreate | CStdioFile::modeWrite);
            file.WriteString(std::string(2 * CStdioFile::kBufferSize, 'd').c_str());
        }
        EXPECT_EQ(dir.Names(),
                  old ? std::vector<std::string>{"out.txt"} : std::vector<std::string>{});
        if (old) {
            EXPECT_EQ(ReadBytes(path), old);
        }
    }
    CStdioFile again(path.c_str(), CStdioFile::modeCreate | CStdioFile::modeWrite);
    again.WriteString("kept\n");
    again.Close();
    // A second Close must neither fail nor change the file.
    again.Close();
    EXPECT_EQ(ReadBytes(path), "kept\r\n");
}

} // namespace
