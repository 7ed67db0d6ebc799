#include "fontfiles/FontKinds.h"

#include "support/HostIo.h"

#include <cstdio>

bool LooksLikeFont(std::string_view first) {
    const std::string_view tag = first.substr(0, 4);
    return tag == std::string_view("\0\1\0\0", 4) || tag == "true" || tag == "OTTO" ||
           tag == "ttcf";
}

bool IsFontFile(const std::string& path) {
    if (path == "-" || IsFolder(path))
        return false;
    std::FILE* in = OpenForReading(path);
    if (!in)
        return false;
    char first[4];
    const std::size_t n = std::fread(first, 1, sizeof first, in);
    std::fclose(in);
    return n == sizeof first && LooksLikeFont(std::string_view(first, n));
}
