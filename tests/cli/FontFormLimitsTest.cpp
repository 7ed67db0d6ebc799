// A glyph over a form's 8-bit box is refused with the field that overflows and its own value,
// whichever side is the larger.
#include "fontforms/FontForms.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A font of a single glyph that is consistent apart from its size: levels holds one entry for each
// pixel of the box.
BitmapFont OneGlyph(unsigned width, unsigned height) {
    BitmapFont font;
    font.size = 16;
    font.bpp = 1;
    font.ascender = 12;
    font.descender = -4;
    BitmapGlyph g;
    g.code = g.drawn = U'B';
    g.width = width;
    g.height = height;
    // At 255 rows this gives 127 above the baseline and leaves 128 below, just within a signed
    // byte, so the accepted rows do not fail on the glyph's position instead.
    g.top = static_cast<int>(height / 2); // the box astride the baseline, within 8 bits
    g.advance16 = 160;
    g.levels.assign(std::size_t{width} * height, 1);
    font.glyphs.push_back(g);
    return font;
}

TEST(FontFormLimits, AnOversizedBoxNamesTheSideThatOverflowsWithItsValue) {
    // With 300 x 400 both sides overflow and the width is reported; 10 x 400 leaves only the
    // height to blame. 255 is the largest value 8 bits hold, and an empty message means the form
    // takes the glyph.
    const struct {
        const char* form;
        unsigned width, height;
        const char* message;
    } cases[] = {
        {"lvgl", 300, 400, "U+0042 'B': LVGL's box_w would be 300, over its 8 bits"},
        {"lvgl", 10, 400, "U+0042 'B': LVGL's box_h would be 400, over its 8 bits"},
        {"lvgl-bin", 300, 400, "U+0042 'B': LVGL's box_w would be 300, over its 8 bits"},
        {"gfx", 300, 400, "U+0042 'B': GFX's width would be 300, over its 8 bits"},
        {"gfx", 10, 400, "U+0042 'B': GFX's height would be 400, over its 8 bits"},
        {"vlw", 300, 400, "U+0042 'B': TFT_eSPI's width would be 300, over its 8 bits"},
        {"vlw", 10, 400, "U+0042 'B': TFT_eSPI's height would be 400, over its 8 bits"},
        {"lvgl", 255, 255, ""},
        {"gfx", 255, 255, ""},
        {"vlw", 255, 255, ""},
    };
    for (const auto& c : cases) {
        const FontForm* form = FindFontForm(c.form);
        // Stops the test at an unknown form word, before the pointer is used.
        ASSERT_NE(form, nullptr) << c.form;
        EXPECT_EQ(form->check(OneGlyph(c.width, c.height)), c.message)
            << c.form << " " << c.width << " x " << c.height;
    }
}

} // namespace
