/*
 * Checks CString as a byte string: bytes above 0x7F survive, Format replaces the content and reads
 * arguments as plain data, and lengths count bytes. Many checks copy the CString into a
 * std::string to compare it whole.
 */
#include "CString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CString, StartsEmptyAndKeepsEveryByte) {
    CString empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.GetLength(), 0);
    EXPECT_STREQ(empty, "");

    const std::string bytes("a\x80\xFF\xFCz");
    CString s(bytes.c_str());
    EXPECT_EQ(s.GetLength(), 5);
    EXPECT_EQ(std::string(s), bytes);
    s.Empty();
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CString, FormatTakesArgumentsOfAnyLength) {
    // The lengths sit on and beside 256 and 1024, and 70000 lies far past both; %.4X pads 0x1F to
    // 001F.
    for (std::size_t length : {0u, 1u, 255u, 256u, 1023u, 1024u, 1025u, 70000u}) {
        const std::string name(length, 'q');
        CString s;
        s.Format("%s: 0x%.4X", name.c_str(), 0x1Fu);
        EXPECT_EQ(std::string(s), name + ": 0x001F") << "length " << length;
    }
}

TEST(CString, FormatLeavesConversionsInsideArgumentsAlone) {
    CString s;
    s.Format("[%s]", "%s%n%d%%%x%p");
    EXPECT_EQ(std::string(s), "[%s%n%d%%%x%p]");
}

TEST(CString, FormatReplacesThePreviousContent) {
    CString s("a much longer previous content");
    s.Format("%d", 7);
    EXPECT_EQ(std::string(s), "7");
}

TEST(CString, AppendsAndCompares) {
    CString s("ab");
    s += CString("c\xE4");
    EXPECT_TRUE(s == CString("abc\xE4"));
    EXPECT_TRUE(s != CString("abc"));
}

TEST(CString, GetBufferSetLengthGivesRoomForExactlyThatMany) {
    CString s("old");
    char* buffer = s.GetBufferSetLength(4);
    // The four bytes are w, x, y and z, with no terminator written by the caller.
    for (int i = 0; i < 4; ++i)
        buffer[i] = static_cast<char>('w' + i);
    EXPECT_EQ(std::string(s), "wxyz");
    EXPECT_EQ(s.GetLength(), 4);
}

} // namespace
