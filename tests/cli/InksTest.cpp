// The panels' table, the nearest of a set of inks and its rule for ties, and the listing.
// CIEDE2000's values themselves against scikit-image: check-inks-against-tools.
#include "inks/Ciede2000.h"
#include "inks/FixedLab.h"
#include "inks/NearestInk.h"
#include "inks/PanelProfiles.h"
#include "inks/PanelsCommand.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

TEST(PanelProfiles, EachPanelsCodesAreDistinctAndFitItsBits) {
    std::set<std::string> panels;
    for (const PanelProfile& p : PanelProfiles()) {
        SCOPED_TRACE(std::string(p.name));
        EXPECT_TRUE(panels.insert(std::string(p.name)).second);
        EXPECT_EQ(FindPanelProfile(p.name), &p);
        EXPECT_TRUE(p.bitsPerPixel == 1 || p.bitsPerPixel == 2 || p.bitsPerPixel == 4);
        EXPECT_GE(p.inkCount, 2u);
        std::set<unsigned> codes;
        std::set<std::string> names;
        for (unsigned i = 0; i < p.inkCount; ++i) {
            EXPECT_LT(p.inks[i].code, 1u << p.bitsPerPixel) << p.inks[i].name;
            EXPECT_TRUE(codes.insert(p.inks[i].code).second) << p.inks[i].name;
            EXPECT_TRUE(names.insert(std::string(p.inks[i].name)).second) << p.inks[i].name;
        }
        if (p.packing == InkPacking::Planes) {
            // Black, white and one colour: each plane's 0 is its ink, white clears neither.
            EXPECT_EQ(p.bitsPerPixel, 2u);
            ASSERT_EQ(p.inkCount, 3u);
            EXPECT_EQ(p.inks[0].name, "black");
            EXPECT_EQ(p.inks[0].code, 0b01u);
            EXPECT_EQ(p.inks[1].name, "white");
            EXPECT_EQ(p.inks[1].code, 0b11u);
            EXPECT_EQ(p.inks[2].code, 0b10u);
        }
    }
    EXPECT_EQ(FindPanelProfile("acep"), nullptr);
}

TEST(PanelProfiles, InkColorIsTheMeasuredOneOnlyWhereKnown) {
    const PanelProfile& acep = *FindPanelProfile("acep7");
    const Ink& orange = acep.inks[6];
    EXPECT_EQ(orange.name, "orange");
    EXPECT_EQ(InkColor(orange, true).r, orange.measured.r);
    EXPECT_EQ(InkColor(orange, false).g, orange.nominal.g);
    const Ink& red = FindPanelProfile("bwr")->inks[2];
    ASSERT_FALSE(red.measuredKnown);
    EXPECT_EQ(InkColor(red, true).r, 255u);
    EXPECT_EQ(InkColor(red, true).g, 0u);
}

TEST(NearestInk, EachInkIsItsOwnNearestByEitherMatch) {
    for (InkMatch match : {InkMatch::Ciede2000, InkMatch::Rgb})
        for (const PanelProfile& p : PanelProfiles())
            for (bool measured : {true, false}) {
                std::vector<Rgb888> colors;
                for (unsigned i = 0; i < p.inkCount; ++i)
                    colors.push_back(InkColor(p.inks[i], measured));
                const NearestInk nearest(colors, match);
                for (std::size_t i = 0; i < colors.size(); ++i)
                    EXPECT_EQ(nearest.Nearest(colors[i].r, colors[i].g, colors[i].b), i)
                        << p.name << " " << p.inks[i].name;
            }
}

TEST(NearestInk, OfEquallyNearInksTheFirstInTheSetsOrder) {
    // Grey 127 lies as far from 0 as from 254, in whichever order the inks come.
    const std::vector<Rgb888> down = {{0, 0, 0}, {254, 254, 254}};
    const std::vector<Rgb888> up = {{254, 254, 254}, {0, 0, 0}};
    EXPECT_EQ(NearestInk(down, InkMatch::Rgb).Nearest(127, 127, 127), 0u);
    EXPECT_EQ(NearestInk(up, InkMatch::Rgb).Nearest(127, 127, 127), 0u);
    // The same colour twice: the first, by either match.
    const std::vector<Rgb888> twice = {{10, 20, 30}, {200, 0, 0}, {10, 20, 30}};
    for (InkMatch match : {InkMatch::Ciede2000, InkMatch::Rgb})
        EXPECT_EQ(NearestInk(twice, match).Nearest(12, 20, 30), 0u);
}

TEST(NearestInk, PerceptualAndRgbMatchesDisagreeWhereTheEyeDoes) {
    // A dark blue: by RGB nearer black, to the eye nearer the panel's blue.
    const std::vector<Rgb888> inks = {{0, 0, 0}, {0, 0, 255}};
    EXPECT_EQ(NearestInk(inks, InkMatch::Rgb).Nearest(0, 0, 120), 0u);
    EXPECT_EQ(NearestInk(inks, InkMatch::Ciede2000).Nearest(0, 0, 120), 1u);
}

TEST(Ciede2000, ZeroForTheSameColourAndSymmetric) {
    const Lab red = LabOf(255, 0, 0), teal = LabOf(0, 128, 128);
    EXPECT_DOUBLE_EQ(Ciede2000(red, red), 0.0);
    EXPECT_NEAR(Ciede2000(red, teal), Ciede2000(teal, red), 1e-9);
    // White is L 100 under D65.
    const Lab white = LabOf(255, 255, 255);
    EXPECT_NEAR(white.L, 100.0, 1e-3);
    EXPECT_NEAR(white.a, 0.0, 1e-2);
    EXPECT_NEAR(white.b, 0.0, 1e-2);
}

// The integer CIELAB that chooses palettes against the floating point one (its matrix is rounded
// to four places: a few hundredths of a unit apart, far below a visible difference), over the
// corners of the RGB cube, greys, the sRGB curve's straight part and its bend, and colours between.
TEST(FixedLab, WithinFiveHundredthsOfFloatingPoint) {
    const unsigned cases[][3] = {
        {0, 0, 0},     {255, 255, 255}, {255, 0, 0},     {0, 255, 0},    {0, 0, 255},
        {255, 255, 0}, {0, 255, 255},   {255, 0, 255},   {1, 1, 1},      {10, 10, 10},
        {11, 11, 11},  {12, 0, 200},    {128, 128, 128}, {255, 128, 0},  {0, 128, 128},
        {17, 34, 51},  {200, 150, 100}, {250, 5, 90},    {64, 224, 208}, {3, 250, 7},
    };
    for (const auto& c : cases) {
        const FixedLab fixed = FixedLabOf(c[0], c[1], c[2]);
        const Lab exact = LabOf(c[0], c[1], c[2]);
        SCOPED_TRACE(std::to_string(c[0]) + "," + std::to_string(c[1]) + "," +
                     std::to_string(c[2]));
        EXPECT_NEAR(fixed.l / 1024.0, exact.L, 0.05);
        EXPECT_NEAR(fixed.a / 1024.0, exact.a, 0.05);
        EXPECT_NEAR(fixed.b / 1024.0, exact.b, 0.05);
    }
    // CIE76 of black and white is their difference in L, 100.
    EXPECT_NEAR(Cie76(FixedLabOf(0, 0, 0), FixedLabOf(255, 255, 255)) / 1024.0, 100.0, 0.05);
}

TEST(PanelsText, ABlockAPanelAndALineAnInkAsTheTableHasThem) {
    const std::string text = PanelsText(false);
    std::istringstream in(text);
    std::string line;
    const std::regex head(R"(([a-z0-9]+): .+)");
    const std::regex inkLine(
        R"(  ([a-z][a-z0-9]*) +(#[0-9A-F]{6}) measured (#[0-9A-F]{6}|none   ) code (0x[0-9A-F]|0b[01]{2}))");
    const PanelProfile* panel = nullptr;
    unsigned ink = 0, panels = 0;
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_match(line, m, head)) {
            if (panel) {
                EXPECT_EQ(ink, panel->inkCount) << panel->name;
            }
            panel = FindPanelProfile(m[1].str());
            ASSERT_NE(panel, nullptr) << line;
            EXPECT_EQ(panel, &PanelProfiles()[panels]) << "in the table's order";
            ++panels;
            ink = 0;
            continue;
        }
        ASSERT_TRUE(std::regex_match(line, m, inkLine)) << line;
        ASSERT_NE(panel, nullptr);
        ASSERT_LT(ink, panel->inkCount);
        const Ink& i = panel->inks[ink++];
        EXPECT_EQ(m[1].str(), i.name);
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02X%02X%02X", i.nominal.r, i.nominal.g, i.nominal.b);
        EXPECT_EQ(m[2].str(), hex);
        if (i.measuredKnown) {
            std::snprintf(hex, sizeof hex, "#%02X%02X%02X", i.measured.r, i.measured.g,
                          i.measured.b);
            EXPECT_EQ(m[3].str(), hex);
        } else
            EXPECT_EQ(m[3].str(), "none   ");
        const std::string code = m[4].str();
        EXPECT_EQ(std::stoul(code.substr(2), nullptr, code[1] == 'b' ? 2 : 16), i.code);
    }
    EXPECT_EQ(panels, PanelProfiles().size());
    // With swatches, the same lines after two swatches each.
    EXPECT_NE(
        PanelsText(true).find("  \x1b[48;2;0;0;0m  \x1b[0m\x1b[48;2;57;48;57m  \x1b[0m black "),
        std::string::npos);
}

} // namespace
