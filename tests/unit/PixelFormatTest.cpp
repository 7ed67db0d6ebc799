// The pixel format table: every row packs and unpacks its fields without loss, rgb565 stays
// the 5:6:5 rules, and what a display shows of a code encodes back to it.
#include "PixelFormat.h"

#include "ColorCode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

namespace {

constexpr ScaleRule kRules[] = {ScaleRule::Floor, ScaleRule::Shift, ScaleRule::Round};

// The layouts a format takes: --bgr for colour formats, --swap for 16-bit ones.
std::vector<PixelOptions> LayoutsOf(const PixelFormat& f, ScaleRule rule) {
    std::vector<PixelOptions> layouts;
    for (bool bgr : {false, true})
        for (bool swap : {false, true})
            if ((!bgr || f.grey == 0) && (!swap || f.storage == 16))
                layouts.push_back({rule, bgr, swap});
    return layouts;
}

// The 5:6:5 rules as their definitions say, the floor rule through the window program's own
// ColorToCode.
struct Rgb565Fields {
    unsigned r5, g6, b5;
};

Rgb565Fields ScaleColor(ScaleRule rule, Rgb888 c) {
    switch (rule) {
    case ScaleRule::Shift:
        return {c.r >> 3, c.g >> 2, c.b >> 3};
    case ScaleRule::Round:
        return {(c.r * 31u + 127u) / 255u, (c.g * 63u + 127u) / 255u, (c.b * 31u + 127u) / 255u};
    case ScaleRule::Floor:
        break;
    }
    const unsigned code = ColorToCode(c.r | (c.g << 8) | (c.b << 16));
    return {code >> 11, (code >> 5) & 0x3Fu, code & 0x1Fu};
}

unsigned FieldBits(const PixelFormat& f) {
    return f.alpha + f.red + f.green + f.blue + f.grey;
}

TEST(PixelFormat, Rgb565IsTheWindowProgramsCodeForEveryColor) {
    const PixelFormat& f = *FindPixelFormat("rgb565");
    for (std::uint32_t color = 0; color < (1u << 24); ++color) {
        const Rgb888 c{color & 0xFF, (color >> 8) & 0xFF, color >> 16};
        if (EncodePixel(f, {}, c) != ColorToCode(color))
            FAIL() << "colour 0x" << std::hex << color;
    }
}

// rgb565 and bgr565 in every rule and layout are the 5:6:5 rules (whose tests check them
// against published codes), packed red, green, blue from the top, blue first with --bgr.
TEST(PixelFormat, Rgb565RowsAreTheRgb565Rules) {
    for (ScaleRule rule : kRules)
        for (const PixelOptions& o : LayoutsOf(*FindPixelFormat("rgb565"), rule))
            for (unsigned v = 0; v < 256; ++v)
                for (const Rgb888 c : {Rgb888{v, 0, 0}, Rgb888{0, v, 0}, Rgb888{0, 0, v},
                                       Rgb888{v, 255 - v, v / 3}}) {
                    const Rgb565Fields f = ScaleColor(rule, c);
                    const std::uint32_t packed =
                        (o.bgr ? f.b5 : f.r5) << 11 | f.g6 << 5 | (o.bgr ? f.r5 : f.b5);
                    const std::uint32_t code =
                        o.swap ? (packed & 0xFFu) << 8 | packed >> 8 : packed;
                    ASSERT_EQ(EncodePixel(*FindPixelFormat("rgb565"), o, c), code);
                    ASSERT_EQ(EncodePixel(*FindPixelFormat("bgr565"), {rule, !o.bgr, o.swap}, c),
                              code);
                }
}

// Every value the format can hold unpacks into fields that pack back into it, and exactly
// 2^(bits of the fields) values are codes: no field overlaps another or leaves its place.
TEST(PixelFormat, EveryCodeUnpacksAndPacksBack) {
    for (const PixelFormat& f : kPixelFormats) {
        if (f.storage > 16)
            continue; // 24-bit rows: the sampled test below
        for (const PixelOptions& o : LayoutsOf(f, ScaleRule::Floor)) {
            SCOPED_TRACE(std::string(f.name) + (o.bgr ? " bgr" : "") + (o.swap ? " swap" : ""));
            std::uint32_t codes = 0;
            for (std::uint32_t v = 0; v < (1u << f.storage); ++v) {
                PixelFields fields;
                if (!UnpackPixel(f, o, v, fields))
                    continue;
                ++codes;
                ASSERT_EQ(PackPixel(f, o, fields), v);
            }
            EXPECT_EQ(codes, 1u << FieldBits(f));
            PixelFields fields;
            EXPECT_FALSE(UnpackPixel(f, o, 1u << f.storage, fields));
        }
    }
}

TEST(PixelFormat, WideRowsUnpackAndPackBack) {
    for (const char* name : {"rgb666", "rgb888"}) {
        const PixelFormat& f = *FindPixelFormat(name);
        for (const PixelOptions& o : LayoutsOf(f, ScaleRule::Floor))
            for (std::uint32_t v = 0; v < (1u << 24); v += 4099) {
                PixelFields fields;
                if (UnpackPixel(f, o, v, fields))
                    ASSERT_EQ(PackPixel(f, o, fields), v) << name;
                else
                    ASSERT_NE(v & 0x030303u, 0u) << name; // only rgb666's low bits are unused
            }
    }
}

// LVGL's wide rows: every sampled value unpacks and packs back, and the fields sit where
// LVGL's lv_color32_t, lv_color16a_t and RGB565 put them (alpha on top).
TEST(PixelFormat, LvglWideRowsUnpackAndPackBack) {
    const struct {
        const char* name;
        std::uint32_t value;
        PixelFields fields;
    } cases[] = {
        {"argb8888", 0x80FF4020, {0x80, 0xFF, 0x40, 0x20, 0}},
        {"xrgb8888", 0x00FF4020, {0, 0xFF, 0x40, 0x20, 0}},
        {"argb8565", 0x80F81F, {0x80, 31, 0, 31, 0}},
        {"rgb565a8", 0x4007E0, {0x40, 0, 63, 0, 0}},
        {"al88", 0x80C0, {0x80, 0, 0, 0, 0xC0}},
        {"a8", 0xC0, {0xC0, 0, 0, 0, 0}},
        {"a2", 0x2, {0x2, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const PixelFormat& f = *FindPixelFormat(c.name);
        PixelFields fields;
        ASSERT_TRUE(UnpackPixel(f, PixelOptions(), c.value, fields)) << c.name;
        EXPECT_EQ(fields.alpha, c.fields.alpha) << c.name;
        EXPECT_EQ(fields.red, c.fields.red) << c.name;
        EXPECT_EQ(fields.green, c.fields.green) << c.name;
        EXPECT_EQ(fields.blue, c.fields.blue) << c.name;
        EXPECT_EQ(fields.grey, c.fields.grey) << c.name;
        EXPECT_EQ(PackPixel(f, PixelOptions(), c.fields), c.value) << c.name;
    }
    for (const char* name : {"argb8888", "xrgb8888", "argb8565", "rgb565a8"}) {
        const PixelFormat& f = *FindPixelFormat(name);
        for (std::uint64_t v = 0; v < (std::uint64_t{1} << f.storage); v += 65521) {
            PixelFields fields;
            if (UnpackPixel(f, PixelOptions(), static_cast<std::uint32_t>(v), fields))
                ASSERT_EQ(PackPixel(f, PixelOptions(), fields), v) << name;
            else
                ASSERT_EQ(std::string(name), "xrgb8888"); // only its top byte is unused
        }
    }
}

// What a display shows of a code is a colour whose top bits are the code's fields, so the
// rules that read the top bits or the nearest level give the code back, for every format.
TEST(PixelFormat, WhatADisplayShowsEncodesBackToTheCode) {
    for (const PixelFormat& f : kPixelFormats)
        for (ScaleRule rule : {ScaleRule::Shift, ScaleRule::Round})
            for (const PixelOptions& o : LayoutsOf(f, rule)) {
                const std::uint64_t step = f.storage > 24 ? 997 * 257 : f.storage > 16 ? 997 : 1;
                for (std::uint64_t wide = 0; wide < (std::uint64_t{1} << f.storage); wide += step) {
                    const auto v = static_cast<std::uint32_t>(wide);
                    PixelFields fields;
                    if (!UnpackPixel(f, o, v, fields))
                        continue;
                    const unsigned alpha = f.alpha ? WidenField(fields.alpha, f.alpha) : 255;
                    ASSERT_EQ(EncodePixel(f, o, ShownColor(f, fields), alpha), v)
                        << f.name << " rule " << int(rule) << " code " << v;
                }
            }
}

// LVGL 9's widening of RGB565 on a 24/32-bit display, (r5 * 2106) >> 8 and (g6 * 1037) >> 8,
// against bit repetition: the same at 0 and the top, one level lower on 15 of the 32 and 24 of
// the 64 levels, never otherwise; other widths repeat their bits.
TEST(PixelFormat, LvglWideningIsOneLevelUnderBitRepetitionOnSomeLevels) {
    for (const auto& [bits, multiplier, lower] : {std::tuple{5u, 2106u, 15u}, {6u, 1037u, 24u}}) {
        unsigned below = 0;
        for (unsigned field = 0; field < (1u << bits); ++field) {
            const unsigned lvgl = WidenColorField(field, bits, Widening::Lvgl);
            const unsigned repeated = WidenColorField(field, bits, Widening::Repeat);
            EXPECT_EQ(lvgl, field * multiplier >> 8);
            EXPECT_EQ(repeated, WidenField(field, bits));
            EXPECT_TRUE(lvgl == repeated || lvgl + 1 == repeated) << bits << " bits, " << field;
            below += lvgl != repeated;
        }
        EXPECT_EQ(below, lower) << bits << " bits";
        EXPECT_EQ(WidenColorField((1u << bits) - 1, bits, Widening::Lvgl), 255u);
    }
    for (unsigned bits : {1u, 2u, 3u, 4u, 8u})
        for (unsigned field = 0; field < (1u << bits); ++field)
            EXPECT_EQ(WidenColorField(field, bits, Widening::Lvgl), WidenField(field, bits));
    const PixelFormat& rgb565 = *FindPixelFormat("rgb565");
    PixelFields fields;
    fields.red = 4;
    fields.green = 16;
    EXPECT_EQ(ShownColor(rgb565, fields, Widening::Lvgl).r, 32u);
    EXPECT_EQ(ShownColor(rgb565, fields).r, 33u);
    EXPECT_EQ(ShownColor(rgb565, fields, Widening::Lvgl).g, 64u);
    EXPECT_EQ(ShownColor(rgb565, fields).g, 65u);
}

// Widening repeats a field's bits from the top down: 101 becomes 10110110.
TEST(PixelFormat, WideningRepeatsTheBits) {
    for (unsigned bits = 1; bits <= 8; ++bits)
        for (unsigned field = 0; field < (1u << bits); ++field) {
            std::string pattern;
            for (unsigned i = bits; i-- > 0;)
                pattern += (field >> i & 1) ? '1' : '0';
            std::string repeated;
            while (repeated.size() < 8)
                repeated += pattern;
            EXPECT_EQ(WidenField(field, bits), std::stoul(repeated.substr(0, 8), nullptr, 2))
                << bits << " bits, field " << field;
        }
}

// Every rule for every channel width, from its definition in floating point.
TEST(PixelFormat, RulesAtEveryWidth) {
    for (unsigned bits = 1; bits <= 8; ++bits)
        for (unsigned v = 0; v < 256; ++v) {
            const double m = (1u << bits) - 1;
            EXPECT_EQ(ScaleChannel(ScaleRule::Floor, v, bits), unsigned(v * m / 255.0));
            EXPECT_EQ(ScaleChannel(ScaleRule::Shift, v, bits), unsigned(v / (256.0 / (m + 1))));
            EXPECT_EQ(ScaleChannel(ScaleRule::Round, v, bits), unsigned(v * m / 255.0 + 0.5));
        }
}

TEST(PixelFormat, NamesAreUnique) {
    for (const PixelFormat& a : kPixelFormats) {
        int same = 0;
        for (const PixelFormat& b : kPixelFormats)
            same += a.name == b.name;
        EXPECT_EQ(same, 1) << a.name;
        EXPECT_EQ(FindPixelFormat(a.name), &a);
    }
    EXPECT_EQ(FindPixelFormat("RGB565"), nullptr);
}

} // namespace
