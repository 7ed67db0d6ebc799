#include "CurrentFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

CurrentFolder::CurrentFolder() : m_old(fs::current_path().u8string()) {}

// Every later test would run in the wrong folder: stop loudly instead.
CurrentFolder::~CurrentFolder() {
    std::error_code ec;
    fs::current_path(fs::u8path(m_old), ec);
    if (ec) {
        std::fprintf(stderr, "cannot return to %s: %s\n", m_old.c_str(), ec.message().c_str());
        std::abort();
    }
}

bool CurrentFolder::ChangeTo(const std::string& folder) {
    std::error_code ec;
    fs::current_path(fs::u8path(folder), ec);
    return !ec;
}
