#pragma once

#include "ScratchDir.h"

#include <string>
#include <vector>

// Paths that no single ANSI code page holds, some beside the folder that the ANSI calls'
// look-alike mapping would make of them ("Łódź" -> "Lódz"). UTF-8.
struct LookAlikePath {
    const char* folder;    // empty: the file sits in the scratch folder itself
    const char* lookAlike; // empty: no look-alike folder
    const char* file;
};

extern const std::vector<LookAlikePath> kLookAlikePaths;

// Makes the case's folders in root and gives the path of its file.
std::string MakeLookAlikeCase(const ScratchDir& root, const LookAlikePath& c);
