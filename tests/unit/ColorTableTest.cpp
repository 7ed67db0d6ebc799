/*
 * Checks the list line made from a name and a code, and the fixed-size table that holds such
 * pairs. Append adds at the end and raises m_nColorCount, which tells how much of the parallel
 * arrays of names and codes is in use; Reset sets it back to 0. At fifty entries IsFull turns true
 * and Append returns false.
 */
#include "ColorTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ListLineCase {
    std::string name;
    std::uint32_t code;
    std::string line;
};

TEST(FormatListLine, WritesTheNameColonAndFourHexDigits) {
    // The name is copied as it is, spaces and percent signs included, and an empty one leaves the
    // line starting with the colon.
    const ListLineCase cases[] = {
        {"Red", 0xF800, "Red: 0xF800"},
        {"Sky", 0x001F, "Sky: 0x001F"},
        {"", 0x0000, ": 0x0000"},
        {"  dark red ", 0x7800, "  dark red : 0x7800"},
        {"100%", 0xFFFF, "100%: 0xFFFF"},
        {"%s%n%x", 0x0821, "%s%n%x: 0x0821"},
        {"gr\xFC"
         "n\x80\xFF",
         0x07E0,
         "gr\xFC"
         "n\x80\xFF: 0x07E0"},
    };
    for (const ListLineCase& c : cases)
        EXPECT_EQ(std::string(FormatListLine(c.name.c_str(), c.code)), c.line);
}

TEST(FormatListLine, CopiesALongNameWhole) {
    const std::string name(5000, 'n');
    EXPECT_EQ(std::string(FormatListLine(name.c_str(), 0xBDF7)), name + ": 0xBDF7");
}

TEST(ColorTable, KeepsEntriesInTheOrderAdded) {
    CColorTable table;
    EXPECT_EQ(table.m_nColorCount, 0);
    ASSERT_TRUE(table.Append("B", 0x001F));
    ASSERT_TRUE(table.Append("A", 0xF800));
    // A repeated pair is a new entry, not merged with the first.
    ASSERT_TRUE(table.Append("B", 0x001F));
    ASSERT_EQ(table.m_nColorCount, 3);
    EXPECT_EQ(std::string(table.m_strColorNames[0]), "B");
    EXPECT_EQ(std::string(table.m_strColorNames[1]), "A");
    EXPECT_EQ(std::string(table.m_strColorNames[2]), "B");
    EXPECT_EQ(table.m_dwColorCodes[0], 0x001Fu);
    EXPECT_EQ(table.m_dwColorCodes[1], 0xF800u);
    EXPECT_EQ(table.m_dwColorCodes[2], 0x001Fu);
}

TEST(ColorTable, TakesFiftyEntriesAndRefusesTheFiftyFirst) {
    CColorTable table;
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(table.IsFull());
        CString name;
        name.Format("c%d", i);
        // Name and code both follow from i, so a shifted or overwritten entry shows in the last
        // loop.
        ASSERT_TRUE(table.Append(name, static_cast<std::uint16_t>(i)));
    }
    EXPECT_EQ(table.m_nColorCount, 50);
    EXPECT_TRUE(table.IsFull());

    EXPECT_FALSE(table.Append("one too many", 0xFFFF));
    // A refused entry must leave the count and the fifty others untouched.
    EXPECT_EQ(table.m_nColorCount, 50);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(std::string(table.m_strColorNames[i]), "c" + std::to_string(i));
        EXPECT_EQ(table.m_dwColorCodes[i], static_cast<std::uint32_t>(i));
    }
}

TEST(ColorTable, ResetEmptiesTheCount) {
    CColorTable table;
    table.Append("x", 1);
    table.Reset();
    EXPECT_EQ(table.m_nColorCount, 0);
    EXPECT_FALSE(table.IsFull());
}

} // namespace
