// The tables of commands, options and palette forms hold together, and the finder of colours
// that share a code tells what header and preview say of them.
#include "commandline/CommandLineTables.h"
#include "palette/PaletteForms.h"
#include "palette/SharedCodes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A command names its options in words; each must be a row of the options, once.
TEST(CliTables, EveryOptionACommandNamesIsAnOption) {
    for (const Command& c : Commands()) {
        std::map<std::string, int> named;
        std::string_view words = c.options;
        while (!words.empty()) {
            const std::size_t space = words.find(' ');
            ++named[std::string(words.substr(0, space))];
            words = space == std::string_view::npos ? "" : words.substr(space + 1);
        }
        for (const auto& [name, times] : named) {
            const Option* option = FindLongOption(name);
            EXPECT_EQ(times, 1) << c.name << " names --" << name << " " << times << " times";
            ASSERT_NE(option, nullptr) << c.name << " names --" << name;
            EXPECT_FALSE(option->standalone) << c.name << ": --" << name << " goes with all";
            EXPECT_TRUE(TakesOption(c, name));
        }
    }
}

// An option that is neither standalone nor taken by any command could never be given.
TEST(CliTables, EveryOptionGoesWithACommand) {
    for (const Option& o : Options()) {
        bool taken = o.standalone;
        for (const Command& c : Commands())
            taken = taken || TakesOption(c, o.name);
        EXPECT_TRUE(taken) << "--" << o.name;
    }
    const Command& code = *FindCommand("code");
    EXPECT_FALSE(TakesOption(code, "col")) << "a part of a name is no name";
    EXPECT_FALSE(TakesOption(code, "output"));
}

// The reader tries the forms in order on the first line that is not blank. No two recognise
// one line, so that only the last one's place matters: it takes any line.
TEST(CliTables, EachPaletteFormRecognisesItsOwnFirstLinesOnly) {
    const struct {
        const char* line;
        const char* form; // "" : none but the last
    } cases[] = {
        {"GIMP Palette", "GIMP (.gpl)"},
        {"! $Xorg: rgb.txt", "X11 rgb.txt"},
        {"255 250 250\t\tsnow", "X11 rgb.txt"},
        {"0 0 0", "X11 rgb.txt"},
        {"ff0000", "Lospec .hex"},
        {"123456", "Lospec .hex"},
        {"JASC-PAL", "JASC-PAL"},
        {"; paint.net Palette File", "Paint.NET (.txt)"},
        {"FFFF0000", "Paint.NET (.txt)"},
        {"12345678", "Paint.NET (.txt)"},
        {"RED #FF0000", ""},
        {"GIMP Palette 2", ""},
        {"255 0", ""},
        {"fff", ""},
        {"# comment", ""},
    };
    const Table<PaletteForm> forms = PaletteForms();
    const PaletteForm& last = forms[forms.size() - 1];
    for (const auto& c : cases) {
        std::vector<std::string> recognising;
        for (const PaletteForm& f : forms)
            if (&f != &last && f.recognises(c.line))
                recognising.emplace_back(f.name);
        EXPECT_EQ(recognising,
                  *c.form ? std::vector<std::string>{c.form} : std::vector<std::string>{})
            << c.line;
        EXPECT_TRUE(last.recognises(c.line)) << c.line;
    }
}

TEST(SharedCodes, TheFirstColourOfACodeAndWhoSharesIt) {
    const Rgb888 a{0, 0, 0}, b{0, 0, 1}, c{0, 0, 2}, d{9, 9, 9};
    const struct {
        std::uint32_t code;
        Rgb888 color;
        unsigned alpha;
        const char* name;
        const char* meets; // the first colour of the code, when this one meets it first
    } notes[] = {
        {1, a, 255, "A", nullptr},                            // the code's first colour
        {1, b, 255, "B", "A"},                                // a different colour
        {1, b, 255, "B2", nullptr},                           // given twice: no loss
        {1, a, 255, "A2", nullptr},                           // the first colour again
        {2, d, 255, "D", nullptr},                            // a code of its own
        {1, c, 255, "C", "A"},      {1, b, 128, "B128", "A"}, // alpha tells colours apart
    };
    SharedCodes shared;
    long line = 0;
    for (const auto& n : notes) {
        const SharedCodes::First* first = shared.Note(n.code, n.color, n.alpha, n.name, ++line);
        ASSERT_EQ(first != nullptr, n.meets != nullptr) << n.name;
        if (first) {
            EXPECT_EQ(first->name, n.meets) << n.name;
            EXPECT_EQ(first->line, 1) << n.name;
        }
    }
    // Code 1 went to six colours: A twice, B twice, C, B with alpha 128.
    EXPECT_EQ(shared.SharedWith(1, a, 255), "B"); // the first that differs from A
    EXPECT_EQ(shared.OthersSharing(1, a, 255), 4);
    EXPECT_EQ(shared.SharedWith(1, b, 255), "A");
    EXPECT_EQ(shared.OthersSharing(1, b, 255), 4);
    EXPECT_EQ(shared.SharedWith(1, c, 255), "A");
    EXPECT_EQ(shared.OthersSharing(1, c, 255), 5);
    EXPECT_EQ(shared.SharedWith(1, b, 128), "A");
    EXPECT_EQ(shared.OthersSharing(1, b, 128), 5);
    EXPECT_EQ(shared.SharedWith(2, d, 255), "");
    EXPECT_EQ(shared.OthersSharing(2, d, 255), 0);
}

} // namespace
