// panels, and the e-paper panels in image and header, as a user runs them.
#include "RunCli.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

TEST(CliPanels, ListsEachPanelWithItsInksAndTakesNoOperands) {
    const CliResult r = RunCli({"panels"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Not on a terminal: no swatches.
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
    for (const char* panel : {"bw", "bwr", "bwy", "bwyr", "acep7", "spectra6"})
        EXPECT_NE(r.out.find(std::string(panel) + ": "), std::string::npos) << panel;
    EXPECT_NE(r.out.find(kNl + "  orange #FF8000 measured #B16A49 code 0x6" + kNl),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(kNl + "  red    #FF0000 measured none    code 0b10" + kNl),
              std::string::npos)
        << r.out;

    const CliResult swatches = RunCli({"panels", "--color", "always"});
    ASSERT_EQ(swatches.status, 0);
    EXPECT_NE(swatches.out.find("  \x1b[48;2;255;128;0m  \x1b[0m\x1b[48;2;177;106;73m  \x1b[0m "
                                "orange #FF8000"),
              std::string::npos);

    const CliResult operand = RunCli({"panels", "acep7"});
    EXPECT_EQ(operand.status, 2);
    EXPECT_EQ(operand.out, "");
    EXPECT_NE(operand.err.find("panels takes no operands, not 'acep7'"), std::string::npos)
        << operand.err;
}

} // namespace
