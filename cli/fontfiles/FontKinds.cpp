#include "fontfiles/FontKinds.h"

#include "fontfiles/BdfFont.h"
#include "host/HostIo.h"

#include <cstdio>

namespace {

// Up to the first 10 bytes of a file (enough for "STARTFONT "); none of standard input or a
// folder.
std::string FirstBytes(const std::string& path) {
    if (path == "-" || IsFolder(path))
        return {};
    std::FILE* in = OpenForReading(path);
    if (!in)
        return {};
    char first[10];
    const std::size_t n = std::fread(first, 1, sizeof first, in);
    std::fclose(in);
    return std::string(first, n);
}

} // namespace

bool LooksLikeFont(std::string_view first) {
    const std::string_view tag = first.substr(0, 4);
    return (tag.size() == 4 && (tag == std::string_view("\0\1\0\0", 4) || tag == "true" ||
                                tag == "OTTO" || tag == "ttcf")) ||
           LooksLikeBdf(first);
}

bool IsFontFile(const std::string& path) {
    return LooksLikeFont(FirstBytes(path));
}

bool IsBdfFile(const std::string& path) {
    return LooksLikeBdf(FirstBytes(path));
}
