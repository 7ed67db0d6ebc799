#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// Reports a broken promise and aborts, so libFuzzer stores the input as a crash.
[[noreturn]] inline void FuzzFail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// Reports a mismatch and aborts, so libFuzzer stores the input as a crash.
inline void FuzzExpectEqual(const std::string& actual, const std::string& expected,
                            const char* what) {
    if (actual == expected)
        return;
    std::fprintf(stderr, "%s: got %zu bytes, expected %zu\n", what, actual.size(), expected.size());
    std::size_t i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i])
        ++i;
    std::fprintf(stderr, "first difference at byte %zu\n", i);
    std::abort();
}
