// LVGL's kerning as classes: the value LVGL's class lookup finds for every pair of glyphs is the
// one the pairs give, pairs without kerning included; over 255 classes refused, auto then pairs.
#include "fontforms/LvglKerning.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

BitmapFont FontOf(unsigned glyphs, const std::vector<KerningPair>& kerning) {
    BitmapFont font;
    for (unsigned i = 0; i < glyphs; ++i) {
        BitmapGlyph g;
        g.code = 0x41 + i;
        font.glyphs.push_back(g);
    }
    font.kerning = kerning;
    return font;
}

// As LVGL looks a pair up in classes: each glyph id's class, 0 none.
int ClassValue(const LvglKernClasses& c, unsigned left, unsigned right) {
    const unsigned l = c.left[left + 1], r = c.right[right + 1];
    return l && r ? c.values[(l - 1) * c.rightCount + (r - 1)] : 0;
}

TEST(LvglKerning, ClassesGiveEveryPairThePairsValue) {
    // Glyphs of equal rows (0, 3 and 6 kern alike), a row with a value that rounds to 0, values
    // that need a kern_scale over 16, glyphs without kerning on either side.
    std::vector<KerningPair> pairs;
    for (unsigned l = 0; l < 12; ++l)
        for (unsigned r = 0; r < 12; ++r) {
            const int value = l % 3 == 0 ? -(static_cast<int>(r) % 4) * 90
                              : l == 4   ? (r == 5 ? 1 : 0)
                              : l == 7   ? static_cast<int>(r * l) - 40
                                         : 0;
            if (value != 0 || (l == 8 && r == 2))
                pairs.push_back({l, r, value});
        }
    const BitmapFont font = FontOf(12, pairs);
    const unsigned scale = LvglKernScale(font);
    ASSERT_GT(scale, 16u);
    std::map<std::pair<unsigned, unsigned>, int> byPair;
    for (const KerningPair& p : pairs)
        byPair[{p.left, p.right}] = LvglKernValue(p.value16, scale);
    const LvglKernClasses c = LvglKernClassesOf(font);
    ASSERT_EQ(c.left.size(), 13u);
    EXPECT_EQ(c.left[0], 0u);
    EXPECT_EQ(c.left[1], c.left[4]);
    EXPECT_EQ(c.left[1], c.left[7]);
    EXPECT_EQ(c.values.size(), std::size_t{c.leftCount} * c.rightCount);
    for (unsigned l = 0; l < 12; ++l)
        for (unsigned r = 0; r < 12; ++r) {
            const auto found = byPair.find({l, r});
            EXPECT_EQ(ClassValue(c, l, r), found == byPair.end() ? 0 : found->second)
                << l << " " << r;
        }
}

TEST(LvglKerning, OverLvglsClassesIsRefusedAndAutoTakesPairs) {
    // 300 glyphs, each kerning with the next alone: 299 rows of their own.
    std::vector<KerningPair> pairs;
    for (unsigned g = 0; g + 1 < 300; ++g)
        pairs.push_back({g, g + 1, -16});
    const BitmapFont font = FontOf(300, pairs);
    KerningLayout layout = KerningLayout::Classes;
    std::string problem;
    EXPECT_FALSE(ChooseLvglKerning(font, KerningChoice::Classes, layout, problem));
    EXPECT_EQ(problem, "the kerning needs 299 classes of left glyphs, over LVGL's 255");
    problem.clear();
    EXPECT_TRUE(ChooseLvglKerning(font, KerningChoice::Auto, layout, problem));
    EXPECT_EQ(layout, KerningLayout::Pairs);
    EXPECT_TRUE(problem.empty());
}

TEST(LvglKerning, AutoTakesTheFewerBytes) {
    // Every glyph kerns every glyph alike: one class a side, 2 x 21 + 1 bytes against 400 pairs.
    std::vector<KerningPair> all;
    for (unsigned l = 0; l < 20; ++l)
        for (unsigned r = 0; r < 20; ++r)
            all.push_back({l, r, -8});
    const BitmapFont dense = FontOf(20, all);
    KerningLayout layout = KerningLayout::Pairs;
    std::string problem;
    ASSERT_TRUE(ChooseLvglKerning(dense, KerningChoice::Auto, layout, problem));
    EXPECT_EQ(layout, KerningLayout::Classes);
    EXPECT_EQ(LvglKernClassBytes(dense, LvglKernClassesOf(dense)), 43u);
    EXPECT_EQ(LvglKernPairBytes(dense), 1200u);
    // One pair: 3 bytes as a pair, 43 as classes.
    const BitmapFont sparse = FontOf(20, {{1, 2, -8}});
    ASSERT_TRUE(ChooseLvglKerning(sparse, KerningChoice::Auto, layout, problem));
    EXPECT_EQ(layout, KerningLayout::Pairs);
    ASSERT_TRUE(ChooseLvglKerning(sparse, KerningChoice::Classes, layout, problem));
    EXPECT_EQ(layout, KerningLayout::Classes);
}

} // namespace
