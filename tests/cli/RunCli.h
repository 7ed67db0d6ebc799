#pragma once

#include <string>
#include <vector>

struct CliResult {
    int status;
    std::string out; // bytes as written, no translation
    std::string err;
};

// Runs the tintora-cli under test (path in the environment variable TINTORA_CLI) with the
// arguments and the bytes on its standard input, and waits for it.
CliResult RunCli(const std::vector<std::string>& args, const std::string& input = std::string());

// Line end of the program's console output and messages (text mode on Windows).
#ifdef _WIN32
inline const std::string kNl = "\r\n";
#else
inline const std::string kNl = "\n";
#endif

// The program's version, as the build passes it to the tests.
const char* ProjectVersion();
