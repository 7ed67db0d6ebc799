#include "files/FileErrorText.h"

#include <gtest/gtest.h>

namespace {

// A full disk is told only when there is no room; anything else says what it is, with the
// system's number.
TEST(DescribeFileError, TellsTheCauseAndTheSystemsNumber) {
    const struct {
        CFileException::Cause cause;
        long error;
        const char* text;
    } cases[] = {
        {CFileException::diskFull, 28,
         "cannot write 'out/colors.h': the disk is full, or a quota or size limit is reached "
         "(system error 28)"},
        {CFileException::genericException, 5,
         "cannot write 'out/colors.h': input/output error (system error 5)"},
        {CFileException::accessDenied, 13,
         "cannot write 'out/colors.h': access denied (system error 13)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribeFileError(CFileException(c.cause, c.error, "out/colors.h")), c.text);
}

TEST(DescribeFileError, ShowsControlBytesInTheNameEscaped) {
    EXPECT_EQ(
        DescribeFileError(CFileException(CFileException::badPath, 2, "out/\x1B[2Jcolors\x07\n.h")),
        "cannot write 'out/\\x1B[2Jcolors\\x07\\n.h': the path is invalid or its folder does "
        "not exist (system error 2)");
}

} // namespace
