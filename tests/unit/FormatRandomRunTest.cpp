// The checks of the fuzz targets for formatting, as a seeded random run in every flavour. The
// fuzzers run natively against glibc's printf; the Windows build formats with the system's
// _vscprintf and _vsnprintf, and this run is what checks that branch (under Wine).
// TINTORA_FORMAT_SEED replays a run; unset, each run takes a new seed and names it on failure.
#include "CStringBytes.h"
#include "ColorTable.h"
#include "ExpectedText.h"
#include "HeaderFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace {

constexpr int kRounds = 3000;

// Any bytes, often printf sequences, now and then long enough to cross any fixed buffer.
std::string RandomName(std::mt19937& gen) {
    static const char* const formats[] = {"%",     "%s",  "%n",  "%s%n", "%-999s", "%.4X",
                                          "%%",    "%1",  "%*d", "%ls",  "%S",     "%1$s",
                                          "%I64d", "%hs", "%c",  "%p",   "%#x",    "%5000d"};
    std::string name;
    const int pieces = static_cast<int>(gen() % 12);
    for (int i = 0; i < pieces; ++i) {
        if (gen() % 3 == 0)
            name += formats[gen() % (sizeof formats / sizeof formats[0])];
        else
            name += static_cast<char>(gen() % 256);
    }
    if (gen() % 50 == 0)
        name = Stretch(name.empty() ? std::string("x") : name, 1 + gen() % 20000);
    return name;
}

uint32_t Seed() {
    if (const char* value = std::getenv("TINTORA_FORMAT_SEED"))
        return static_cast<uint32_t>(std::strtoul(value, nullptr, 0));
    return std::random_device{}();
}

TEST(FormatRandomRun, NamesAreOnlyEverArguments) {
    const uint32_t seed = Seed();
    SCOPED_TRACE(testing::Message() << "replay with TINTORA_FORMAT_SEED=" << seed);
    std::mt19937 gen(seed);
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        const std::string a = RandomName(gen), b = RandomName(gen);
        const CString nameA(a.data(), static_cast<int>(a.size()));
        const CString nameB(b.data(), static_cast<int>(b.size()));
        const std::string shownA = AsCString(a), shownB = AsCString(b);
        const std::uint32_t code = gen() % 2 ? gen() : gen() & 0xFFFF;
        const int number = static_cast<int>(gen());
        const int precision = static_cast<int>(gen() % 300);
        SCOPED_TRACE(testing::Message() << "round " << round << ", names of " << a.size() << " and "
                                        << b.size() << " bytes");

        EXPECT_EQ(Bytes(FormatListLine(nameA, code)), shownA + ": 0x" + Hex4(code));
        EXPECT_EQ(Bytes(FormatHeaderLine(nameA, code)), HeaderLine(shownA, code) + "\n");

        CString s;
        s.Format("%s|%s", nameA.GetString(), nameB.GetString());
        EXPECT_EQ(Bytes(s), shownA + "|" + shownB);
        s.Format("%d:%s:%.4X", number, nameB.GetString(), code);
        EXPECT_EQ(Bytes(s), std::to_string(number) + ":" + shownB + ":" + Hex4(code));
        s.Format("%%%s%%", nameA.GetString());
        EXPECT_EQ(Bytes(s), "%" + shownA + "%");
        s.Format("%.*s", precision, nameA.GetString());
        EXPECT_EQ(Bytes(s), shownA.substr(0, static_cast<size_t>(precision)));
        // The argument may be the string being formatted.
        CString self(nameA);
        self.Format("<%s>", self.GetString());
        EXPECT_EQ(Bytes(self), "<" + shownA + ">");
    }
}

} // namespace
