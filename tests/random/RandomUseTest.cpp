// Seeded random use of the real program: a long run of user actions in random order, each
// checked against a model of the colour table and of every file in the program's folder.
// TINTORA_SEED picks the run (unset: a new one each time), TINTORA_ACTIONS its length; every
// failure names the seed, and the log of actions is printed, so the same seed replays the run.
// The parts: the model (Model.h), what a person types (RandomInput.h), the actions (RandomUse.h
// and the ...Actions.cpp files), the program's files (Files.h).

#include "RandomUse.h"
#include "ScratchDir.h"
#include "TintoraSteps.h"
#include "Utf16.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

namespace {

constexpr unsigned long kDefaultActions = 100;

// The number in the environment variable, the fallback when it is unset; a failure when it
// is not a number.
unsigned long EnvNumber(const char* name, unsigned long fallback) {
    const char* value = std::getenv(name);
    if (!value || !*value)
        return fallback;
    char* end = nullptr;
    const unsigned long n = std::strtoul(value, &end, 0);
    if (*end != '\0')
        ADD_FAILURE() << name << "=" << value << " is not a number";
    return n;
}

// A seed of its own for every run that is not told one, so each run tries something new.
uint32_t FreshSeed() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return std::random_device{}() ^ static_cast<uint32_t>(now.QuadPart) ^ GetCurrentProcessId();
}

TEST(RandomUse, EveryActionLeavesTheListAndTheFilesAsTheModelSays) {
    const auto seed = static_cast<uint32_t>(EnvNumber("TINTORA_SEED", FreshSeed()));
    const int actions = static_cast<int>(EnvNumber("TINTORA_ACTIONS", kDefaultActions));
    std::cout << "TINTORA_SEED=" << seed << " TINTORA_ACTIONS=" << actions << " (code page "
              << GetACP() << ")" << std::endl;
    SCOPED_TRACE(testing::Message() << "replay with TINTORA_SEED=" << seed);

    ScratchDir dir;
    const bool readOnlyWorks = !ReadOnlyIsIgnored();
    random_use::RandomUse run(seed, Widen(dir.Path()), readOnlyWorks);
    run.Start();
    ASSERT_FALSE(HasFailure());

    const auto start = std::chrono::steady_clock::now();
    int done = 0;
    while (done < actions && run.Step(done + 1))
        ++done;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::ostringstream summary;
    summary << (HasFailure() ? "FAILED in action #" + std::to_string(done + 1)
                             : std::string("passed"))
            << ": seed " << seed << ", " << done << " of " << actions << " actions passed in "
            << static_cast<int>(seconds) << " s"
            << (readOnlyWorks ? "" : ", read-only cases skipped") << "\n";
    for (const auto& [what, n] : run.Counts())
        summary << "  " << what << ": " << n << "\n";
    std::cout << summary.str();
    if (HasFailure()) {
        steps::Screenshot("random-use-failure", run.Pid());
        std::cout << "action log (replay with TINTORA_SEED=" << seed
                  << " TINTORA_ACTIONS=" << actions << "):\n";
        for (const std::string& line : run.Log())
            std::cout << "  " << line << "\n";
    }
}

} // namespace
