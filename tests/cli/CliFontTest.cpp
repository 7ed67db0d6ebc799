// font as a user runs it: the characters chosen, written in a form, and bad input refused with
// "FILE: what" (status 1) or a usage error (status 2), nothing written. The glyphs themselves
// against FreeType: check-fonts-against-freetype; the forms compiled: compile-font-outputs.
#include "RunCli.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Runs the program through RunCli and judges it by its exit status, its two output streams and the
// file left at -o. To see which characters came out, DrawnCodes reads them back from the generated
// source and WarnedCodes from the warning; both spell a code through Hex or in its form, so the
// sets can be compared as strings. LvglTables cuts the binary form into tables, which makes single
// tables comparable byte for byte. Expected numbers are worked out from the test font's units at
// the size asked for. The refusal test puts known bytes at -o before each run, so a write would
// show.
const std::string kTestFont = std::string(TINTORA_CLI_FIXTURES) + "/fonts/test-glyf.ttf";

// At least four upper-case digits, so 0x41 gives U+0041 and 0x10FFFF gives U+10FFFF. This must
// stay the spelling of the generated comments, since the results are compared with codes cut out
// of them. The longest result, U+ with eight digits and the closing zero, takes 11 of the 16
// bytes.
std::string Hex(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

// The codes of an LVGL font's glyph descriptions ("}, /* U+0041 'A' */").
std::set<std::string> DrawnCodes(const std::string& text) {
    std::set<std::string> codes;
    // The U of the code stands 6 characters into the text searched for, and the 6 characters from
    // there are U+ with four digits. The helper therefore suits codes up to U+FFFF, which the
    // tests that call it keep to.
    for (std::size_t at = text.find("}, /* U+"); at != std::string::npos;
         at = text.find("}, /* U+", at + 1))
        codes.insert(text.substr(at + 6, 6));
    return codes;
}

// The codes a warning lists: "U+0021-U+0040, U+00B0".
std::set<std::string> WarnedCodes(const std::string& err) {
    std::set<std::string> codes;
    // The text searched for is 11 characters long, hence the 11 added below to reach the first
    // code. Without such a warning the set is empty, which lets a caller pass the error output of
    // a run that had nothing to list.
    const std::size_t list = err.find("asked for: ");
    if (list == std::string::npos)
        return codes;
    std::string rest = err.substr(list + 11);
    // Only the rest of this line belongs to the list; a further warning on the next line would
    // otherwise be read as codes.
    rest = rest.substr(0, rest.find('\n'));
    // At the head of each round, at is on the U of a code. In "U+0021-U+0040, U+00B0" the first
    // round reads 0x21 at 0, finds the hyphen at 6, reads 0x40 and finds the comma at 13; two
    // further on, at 15, the next code begins.
    for (std::size_t at = 0; at < rest.size();) {
        // Six characters leave room for the longest code, 10FFFF. For a shorter one the piece runs
        // on into what follows, as in "0021-U", and stoul stops at the first character that is no
        // hexadecimal digit.
        const unsigned first =
            static_cast<unsigned>(std::stoul(rest.substr(at + 2, 6), nullptr, 16));
        unsigned last = first;
        at = rest.find_first_of(",-", at + 2);
        if (at != std::string::npos && rest[at] == '-') {
            // The 3 steps over the hyphen and the U+ of the range's end.
            last = static_cast<unsigned>(std::stoul(rest.substr(at + 3, 6), nullptr, 16));
            at = rest.find(',', at + 1);
        }
        // Both ends belong to the range: U+0021-U+0040 gives 32 codes. A code standing alone has
        // last equal to first and gives one.
        for (unsigned c = first; c <= last; ++c)
            codes.insert(Hex(c));
        // After the last code no comma is found, and at is set to the end to finish the loop;
        // adding 2 to npos would wrap round to 1 and read the list again.
        at = at == std::string::npos ? rest.size() : at + 2;
    }
    return codes;
}

class CliFont : public testing::Test {
protected:
    // Must stay declared before output, whose initialiser calls dir.File: members are set up in
    // the order they are declared.
    ScratchDir dir;
    std::string output = dir.File("font.c");
};

TEST_F(CliFont, AnLvglFontOfTheCharactersAsked) {
    const CliResult r = RunCli({"font", kTestFont, "--size", "20", "--range", "0x20,0x41-0x43"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // rfind with position 0 tries the match at the start only, so a result of 0 means that the
    // text begins with these words. The same idiom is used for messages further down.
    EXPECT_EQ(r.out.rfind("/*\n * TEST_GLYF_20: a font of 20 pixels an em, 4 bits a pixel", 0), 0u);
    // The run gave neither --bpp, --as nor --name: the recorded command must spell out the values
    // taken for them, and name the font without its folder, so that it gives the same font again.
    EXPECT_NE(r.out.find(" * Made again by: tintora-cli font test-glyf.ttf --size 20 --bpp 4 "
                         "--range 0x20,0x41-0x43 --as lvgl\n *   --name TEST_GLYF_20\n"),
              std::string::npos)
        << r.out;
    // 'A', the square 50..550 x 0..500 at 20 px: 1..11 x 0..10, 12 pixels' advance.
    EXPECT_NE(r.out.find("    {0, 192, 10, 10, 1, 0}, /* U+0041 'A' */\n"), std::string::npos)
        << r.out;
    // A then B: -100 units, -2 pixels, -32 sixteenths; B then A: +16.
    EXPECT_NE(r.out.find("_kern_pair_values[] = {\n    -32, 16,\n};"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("const lv_font_t TEST_GLYF_20 = {"), std::string::npos);
    // Lines of the generated source are held to 100 bytes, the line end not counted.
    for (std::size_t start = 0, end; start < r.out.size(); start = end + 1) {
        end = r.out.find('\n', start);
        EXPECT_LE(end - start, 100u) << r.out.substr(start, end - start);
    }
    ASSERT_EQ(RunCli({"font", kTestFont, "--size", "20", "--range", "0x20,0x41-0x43", "-o", output})
                  .status,
              0);
    // The same, but for the command that makes it again.
    std::string file = r.out;
    // The command recorded in a file also holds its -o, with the bare file name and not the
    // scratch folder's path. That one place is changed in the text from standard output;
    // everything else must be equal byte for byte.
    const std::string name = "--name TEST_GLYF_20\n";
    file.replace(file.find(name), name.size(), "--name TEST_GLYF_20 -o font.c\n");
    EXPECT_EQ(ReadBytes(output), file);
    // Run on the file just written, --check must find it up to date. Its recorded command has to
    // match too, so --check itself must not appear in the text compared.
    EXPECT_EQ(RunCli({"font", kTestFont, "--size", "20", "--range", "0x20,0x41-0x43", "-o", output,
                      "--check"})
                  .status,
              0);
}

// The tables of LVGL's binary font file by their tags, each its bytes after length and tag.
std::vector<std::pair<std::string, std::string>> LvglTables(const std::string& file) {
    std::vector<std::pair<std::string, std::string>> tables;
    // A table needs at least its 8 bytes of length and tag; fewer bytes left over end the walk.
    for (std::size_t at = 0; at + 8 <= file.size();) {
        std::size_t length = 0;
        // The length is stored lowest byte first, so the loop goes from the highest down: 30 00 00
        // 00 gives 48, a table with 40 bytes of content. The cast keeps a byte of 0x80 or more
        // from being extended as a negative number.
        for (int i = 3; i >= 0; --i)
            length = length << 8 | static_cast<unsigned char>(file[at + i]);
        // The length counts its own 8 bytes. A smaller one would make length - 8 wrap round below,
        // and 0 would leave at where it is for ever. A broken file thus gives fewer tables, which
        // the caller's count shows.
        if (length < 8 || at + length > file.size())
            break;
        tables.push_back({file.substr(at + 4, 4), file.substr(at + 8, length - 8)});
        at += length;
    }
    return tables;
}

TEST_F(CliFont, LvglBinIsTheFileAloneWithItsKerningAsPairsOrClasses) {
    const Args args{"font",    kTestFont,        "--size", "20",
                    "--range", "0x20,0x41-0x43", "--as",   "lvgl-bin"};
    // A then B: -32 sixteenths, B then A: +16; glyph ids: space 1, A 2, B 3, C 4.
    const struct {
        // nullptr leaves --kerning out, so the first case ties the default for this font to the
        // result of pairs.
        const char* kerning;
        // The strings below are built with an explicit length because they contain zero bytes, at
        // which a string made from the bare literal would end.
        std::string kern; // the kern table after its length and tag
    } cases[] = {
        {nullptr, std::string("\0\0\0\0\2\0\0\0\2\3\3\2\xE0\x10", 14)},
        {"pairs", std::string("\0\0\0\0\2\0\0\0\2\3\3\2\xE0\x10", 14)},
        // 5 glyph ids, 2 left and 2 right classes: A left 1, B left 2; A right 1, B right 2.
        {"classes", std::string("\3\0\0\0\5\0\2\2\0\0\1\2\0\0\0\1\2\0\0\xE0\x10\0", 22)},
    };
    for (const auto& c : cases) {
        Args with = args;
        if (c.kerning)
            with.insert(with.end(), {"--kerning", c.kerning});
        const CliResult r = RunCli(with);
        ASSERT_EQ(r.status, 0) << r.err;
        // The whole of standard output is cut up here: a line of text printed before the font
        // would be taken for a length, and the five tables would not come out.
        const auto tables = LvglTables(r.out);
        // An assertion that stops the test, as the lines below index tables 0 to 4.
        ASSERT_EQ(tables.size(), 5u) << c.kerning;
        EXPECT_EQ(tables[0].first, "head");
        EXPECT_EQ(tables[0].second.size(), 40u);
        EXPECT_EQ(tables[0].second.substr(4, 2), std::string("\4\0", 2)); // 4 tables after it
        EXPECT_EQ(tables[1].first, "cmap");
        EXPECT_EQ(tables[2].first, "loca");
        EXPECT_EQ(tables[3].first, "glyf");
        EXPECT_EQ(tables[4].first, "kern");
        EXPECT_EQ(tables[4].second, c.kern) << (c.kerning ? c.kerning : "default");
    }
    // The binary form records no command, so file and standard output must be equal with nothing
    // replaced, unlike the C source above.
    Args toFile = args;
    toFile.insert(toFile.end(), {"-o", output});
    ASSERT_EQ(RunCli(toFile).status, 0);
    EXPECT_EQ(ReadBytes(output), RunCli(args).out);
    toFile.push_back("--check");
    EXPECT_EQ(RunCli(toFile).status, 0);
}

TEST_F(CliFont, GfxHasAGlyphForEveryCodeAndSaysHowManyAreEmpty) {
    const CliResult r = RunCli({"font", kTestFont, "--size", "12", "--range", "0x20,0x41-0x43",
                                "--as", "gfx", "--name", "Test12"});
    ASSERT_EQ(r.status, 0) << r.err;
    // From 0x20 to 0x43 there are 36 codes; 4 of them were asked for, which leaves 32.
    EXPECT_NE(r.out.find(" * 32 codes between the first and the last have no glyph here: empty "
                         "glyphs that do not move the\n *   pen.\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("    {0, 0, 0, 0, 0, 0}, /* U+0021 '!', none */\n"), std::string::npos);
    // The first and the last code are written in decimal: 32 is 0x20 and 67 is 0x43.
    EXPECT_NE(r.out.find("const GFXfont Test12 PROGMEM = {(uint8_t*)Test12Bitmaps, "
                         "(GFXglyph*)Test12Glyphs, 32, 67, 13};\n"),
              std::string::npos)
        << r.out;
}

TEST_F(CliFont, ProgmemPutsThePlainArraysInFlashAndOnlyThen) {
    // Both forms are run twice, with and without the option, so that the word PROGMEM is shown to
    // come from the option alone.
    for (const char* form : {"c", "cpp"}) {
        const Args args{"font",           kTestFont, "--size", "12",     "--range",
                        "0x20,0x41-0x43", "--as",    form,     "--name", "T12"};
        Args flash = args;
        flash.push_back("--progmem");
        const CliResult plain = RunCli(args), r = RunCli(flash);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(plain.out.find("PROGMEM"), std::string::npos) << plain.out;
        // On AVR the macro comes from the system's header; elsewhere it is defined as nothing
        // unless something has defined it already, so the same source compiles for both.
        EXPECT_NE(
            r.out.find("#include <stdint.h>\n\n#if defined(__AVR__)\n#include "
                       "<avr/pgmspace.h>\n#elif !defined(PROGMEM)\n#define PROGMEM\n#endif\n"),
            std::string::npos)
            << r.out;
        for (const char* array : {"T12_BITMAPS[", "T12_GLYPHS[", "T12_KERNING["}) {
            const std::size_t at = r.out.find(array);
            if (at == std::string::npos)
                continue; // no kerning in the test font's three letters
            // " PROGMEM" is 8 characters long. If the first initialiser after the array's name has
            // it, the longer text begins exactly 8 before the shorter one. If it is missing there,
            // the two positions do not differ by 8 and the check fails.
            EXPECT_EQ(r.out.find(" PROGMEM = {\n", at), r.out.find(" = {\n", at) - 8) << array;
        }
        EXPECT_NE(r.out.find(" --progmem"), std::string::npos) << r.out; // made again with it
    }
}

TEST_F(CliFont, ARangePlacesCharactersElsewhere) {
    const CliResult r = RunCli({"font", kTestFont, "--size", "20", "--range", "0x41-0x42=>0xE000"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The sets must be equal, so the letters may not also appear at their own codes U+0041 and
    // U+0042.
    EXPECT_EQ(DrawnCodes(r.out), (std::set<std::string>{"U+E000", "U+E001"}));
    // Only the code moves; the glyph is still that of 'A' at 20 px: an advance of 12 pixels, in
    // sixteenths 12 x 16 = 192, and a box of 10 x 10. The number before it, the place in the
    // bitmaps, is left out of the search.
    EXPECT_NE(r.out.find(", 192, 10, 10, 1, 0}, /* U+E000 */"), std::string::npos) << r.out;
}

TEST_F(CliFont, EveryCharacterOfATextIsDrawnOrListed) {
    // German, Russian and Japanese strings of an interface: their characters, the space, no
    // line end; what the fonts lack is listed in one warning.
    const struct {
        const char* name;
        // The file gets the UTF-8 bytes, while the expected codes come from the UTF-32 copy. The
        // test thus needs no decoder of its own; a change to one literal must be made in the other
        // as well.
        std::string utf8;
        std::u32string characters; // the same text
    } texts[] = {
        {"de.txt", u8"Grüße aus Köln\nÖffnen • Schließen\r\n",
         U"Grüße aus Köln\nÖffnen • Schließen\r\n"},
        {"ru.txt", u8"Привет, мир!\nОткрыть файл\n", U"Привет, мир!\nОткрыть файл\n"},
        {"ja.txt", u8"設定を保存しました\nキャンセル\n", U"設定を保存しました\nキャンセル\n"},
    };
    for (const auto& t : texts) {
        const std::string path = dir.File(t.name);
        WriteBytes(path, t.utf8);
        std::set<std::string> expected;
        // Leaves out the line ends, which are below 0x20. Characters that occur several times fall
        // together in the set.
        for (char32_t c : t.characters)
            if (c >= 0x20)
                expected.insert(Hex(c));
        // The space is expected whether or not the text has one; the Japanese text has none.
        expected.insert("U+0020");
        const CliResult r = RunCli({"font", TINTORA_DEJAVU_SANS, "--size", "16", "--text", path});
        ASSERT_EQ(r.status, 0) << r.err;
        std::set<std::string> found = DrawnCodes(r.out);
        // insert says in second whether the code was new, so a character both drawn and listed
        // fails here. Afterwards found holds the two sets together.
        for (const std::string& c : WarnedCodes(r.err))
            EXPECT_TRUE(found.insert(c).second) << t.name << ": " << c << " drawn and listed";
        // Equality works both ways: no character of the text is lost in silence, and none is
        // added. Which of them the font lacks is left open, so the test does not depend on the
        // font's coverage.
        EXPECT_EQ(found, expected) << t.name << "\n" << r.err;
    }
}

TEST_F(CliFont, BadInputIsRefusedAndNothingWritten) {
    const std::string text = dir.File("notes.txt");
    WriteBytes(text, "Hello, fonts!\n");
    const std::string cut = dir.File("cut.ttf");
    // The first 100 bytes of a real font: enough to be taken for one, but ending inside the table
    // directory, so the refusal is a different one from that of the text file.
    WriteBytes(cut, ReadBytes(kTestFont).substr(0, 100));
    // A folder name of 100 characters makes the path long; the message must still give it in full.
    const std::string deep = dir.File(std::string(100, 'd'));
    MakeFolder(deep);
    const std::string deepCut = PathIn(deep, "cut.ttf");
    WriteBytes(deepCut, ReadBytes(cut));
    const struct {
        Args args;
        int status;
        std::string error; // the start of what is said
    } cases[] = {
        {{text, "--size", "16"}, 1, text + ": not a TrueType or OpenType font"},
        {{cut, "--size", "16"}, 1, cut + ": cut off in its table directory"},
        {{deepCut, "--size", "16"}, 1, deepCut + ": cut off in its table directory"},
        {{dir.File("absent.ttf"), "--size", "16"}, 1, dir.File("absent.ttf") + ": cannot read: "},
        {{kTestFont}, 2, "tintora-cli: font needs --size PX"},
        {{kTestFont, "--size", "0"}, 2, "tintora-cli: --size takes pixels an em from 1 to 512"},
        {{kTestFont, "--size", "513"}, 2, "tintora-cli: --size takes pixels an em from 1 to 512"},
        {{kTestFont, "--size", "16", "--range", ""}, 2, "tintora-cli: --range '': an empty range"},
        {{kTestFont, "--size", "16", "--range", "0x7E-0x20"},
         2,
         "tintora-cli: --range '0x7E-0x20': '0x7E-0x20' ends before it begins"},
        {{kTestFont, "--size", "16", "--range", "0x41=>0x110000"},
         2,
         "tintora-cli: --range '0x41=>0x110000': '0x41=>0x110000': after '=>' a code"},
        {{kTestFont, "--size", "16", "--range", "0x30-0x39"},
         1,
         kTestFont + ": none of the characters asked for is in it"},
        {{kTestFont, "--size", "16", "--as", "gfx", "--bpp", "4"},
         2,
         "tintora-cli: --as gfx takes 1 bit a pixel: --bpp 4 does not go with it"},
        {{kTestFont, "--size", "16", "--as", "bin"},
         2,
         "tintora-cli: --as bin is no form of font's (lvgl, lvgl-bin, gfx, u8g2, vlw, c, cpp or "
         "rust)"},
        {{kTestFont, "--size", "16", "--as", "u8g2", "--bpp", "2"},
         2,
         "tintora-cli: --as u8g2 takes 1 bit a pixel: --bpp 2 does not go with it"},
        {{kTestFont, "--size", "150", "--range", "0x41-0x42", "--as", "u8g2"},
         1,
         kTestFont + ": U+0042 'B': u8g2's glyph height would be 150, over its 127, a signed byte "
                     "in its decoder (--as u8g2)"},
        {{kTestFont, "--size", "16", "--range", "0x41=>0x10000", "--as", "u8g2"},
         1,
         kTestFont + ": U+10000: u8g2's codes end at U+FFFF (--as u8g2)"},
        {{TINTORA_DEJAVU_SANS, "--size", "100", "--range", "0x40-0x41", "--as", "u8g2"},
         1,
         std::string(TINTORA_DEJAVU_SANS) +
             ": U+0040 '@': u8g2's jump to the next glyph would be 389, over its one byte (255), "
             "with the run widths that make the longest glyph shortest (--as u8g2)"},
        {{kTestFont, "--size", "16", "--as", "lvgl", "--progmem"},
         2,
         "tintora-cli: --progmem goes with font's --as c or cpp only: the display libraries' forms "
         "are placed as their libraries read them"},
        {{kTestFont, "--size", "16", "--as", "u8g2", "--progmem"},
         2,
         "tintora-cli: --progmem goes with font's --as c or cpp only: "},
        {{kTestFont, "--size", "16", "--as", "rust", "--progmem"},
         2,
         "tintora-cli: --progmem goes with font's --as c or cpp only" + kNl},
        {{kTestFont, "--size", "16", "--as", "gfx", "--kerning", "classes"},
         2,
         "tintora-cli: --kerning goes with --as lvgl or lvgl-bin, not --as gfx, which has no "
         "kerning"},
        {{kTestFont, "--size", "16", "--as", "c", "--kerning", "pairs"},
         2,
         "tintora-cli: --kerning goes with --as lvgl or lvgl-bin, not --as c, which writes "
         "kerning pairs"},
        {{kTestFont, "--size", "16", "--kerning", "sideways"},
         2,
         "tintora-cli: --kerning takes pairs, classes or auto, not 'sideways'"},
        {{kTestFont, "--size", "300", "--range", "0x41-0x42"},
         1,
         kTestFont + ": U+0042 'B': LVGL's box_h would be 300, over its 8 bits (--as lvgl)"},
        {{kTestFont, "--size", "300", "--range", "0x41-0x42", "--as", "lvgl-bin"},
         1,
         kTestFont + ": U+0042 'B': LVGL's box_h would be 300, over its 8 bits (--as lvgl-bin)"},
        {{kTestFont, "--size", "250", "--range", "0x41-0x42", "--as", "gfx"},
         1,
         kTestFont + ": U+0042 'B': GFX's yOffset would be -225, over its signed 8 bits (--as "
                     "gfx)"},
    };
    for (const auto& c : cases) {
        // Written anew for each case, so that a case which does overwrite the file cannot affect
        // the next one.
        WriteBytes(output, "kept");
        Args args{"font"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // Each case gets an output file, including those refused for their options, since only
        // then can the check for "kept" say something.
        args.insert(args.end(), {"-o", output});
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.status, c.status) << c.error << "\n" << r.err;
        // The message may start the error output or a later line of it, so that a warning said
        // before it does no harm.
        EXPECT_TRUE(r.err.rfind(c.error, 0) == 0 || r.err.find("\n" + c.error) != std::string::npos)
            << r.err;
        EXPECT_EQ(ReadBytes(output), "kept") << c.error;
    }
    // The forms are checked for each command: gfx is good for font, but image refuses it and lists
    // its own.
    const CliResult image = RunCli({"image", kTestFont, "--as", "gfx"});
    EXPECT_EQ(image.status, 2);
    EXPECT_EQ(image.err.rfind("tintora-cli: --as gfx is no form of image's (c, cpp, rust, lvgl, "
                              "lvgl-bin or bin)",
                              0),
              0u)
        << image.err;
    const CliResult check = RunCli({"font", kTestFont, "--size", "16", "--check"});
    EXPECT_EQ(check.status, 2);
    // The line end belongs to the text compared, so nothing may follow the message on its line.
    EXPECT_EQ(check.err.rfind("tintora-cli: --check needs -o FILE, the font to compare" + kNl, 0),
              0u)
        << check.err;
}

} // namespace
