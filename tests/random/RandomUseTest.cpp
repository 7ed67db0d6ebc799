// Seeded random use of the real program: a long run of user actions in random order, each
// checked against a model of the colour table and of every file in the program's folder.
// TINTORA_SEED picks the run (unset: a new one each time), TINTORA_ACTIONS its length; every
// failure names the seed, and the log of actions is printed, so the same seed replays the run.
// The parts: the model (Model.h), what a person types (RandomInput.h), the actions (RandomUse.h
// and the ...Actions.cpp files), the program's files (Files.h).

#include "RandomUse.h"
#include "Driver.h"
#include "ScratchDir.h"
#include "TintoraSteps.h"
#include "Utf16.h"
#include "Wine.h"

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

// Whether the probe beside this program (or at TINTORA_MARK_PROBE) shapes a text whose script
// run begins with a combining mark, in a process of its own, since where the system cannot, it
// faults. The exit status: 0 shaped, else the fault's code.
DWORD RunMarkProbe() {
    const std::wstring probe =
        e2e::FileFromEnvironmentOrBeside(L"TINTORA_MARK_PROBE", L"random_use_mark_probe.exe");
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::wstring commandLine = L"\"" + probe + L"\"";
    if (!CreateProcessW(probe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        ADD_FAILURE() << "cannot start the mark probe (error " << GetLastError() << ")";
        return 0;
    }
    DWORD status = STILL_ACTIVE;
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &status);
    else
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return status;
}

// Whether names may begin a script run with a combining mark, as every edit, list and file
// dialog then shapes such a text; says which rule decided. 64-bit Wine's gdi32 looks for the
// mark's base 8 GiB past the text: whether that faults depends on what happens to be mapped
// there, so a probe that shapes once proves nothing, and 64-bit Wine never gets such marks.
// Elsewhere (Windows, 32-bit Wine, where the same sum wraps to just before the text) the probe
// decides.
bool TypesLeadingMarks() {
    const char* wine = WineVersion();
    if (wine && sizeof(void*) == 8) {
        std::cout << "combining marks at the start of a script run are not typed (rule: 64-bit"
                     " Wine "
                  << wine
                  << ", whose gdi32 reads 8 GiB past such a text; whether that faults varies from"
                     " run to run). Names and file names get every other character."
                  << std::endl;
        return false;
    }
    const DWORD status = RunMarkProbe();
    if (status == 0) {
        std::cout << "combining marks at the start of a script run are typed (rule: the mark"
                     " probe shaped them on "
                  << (wine ? "32-bit Wine " : "Windows") << (wine ? wine : "") << ")" << std::endl;
        return true;
    }
    std::cout << "combining marks at the start of a script run are not typed (rule: the mark"
                 " probe ended with 0x"
              << std::hex << status << std::dec
              << "). Names and file names get every other character." << std::endl;
    return false;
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
    random_use::RandomUse run(seed, Widen(dir.Path()), readOnlyWorks, TypesLeadingMarks());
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
    if (!run.Characters().CombiningMarks())
        summary << "  combining marks drawn and not typed (see above): "
                << run.Characters().MarksLeftOut() << "\n";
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
