#include "ScratchDir.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate =
            fs::temp_directory_path() / ("tintora-test-" + std::to_string(rd()));
        if (fs::create_directory(candidate)) {
            m_path = candidate.string();
            return;
        }
    }
    throw std::runtime_error("no scratch folder");
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(m_path, ec))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(m_path, ec);
}

std::string ScratchDir::File(const std::string& name) const { return (fs::path(m_path) / name).string(); }

bool FileExists(const std::string& path) { return fs::exists(fs::u8path(path)); }

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

void SetReadOnly(const std::string& path, bool readOnly) {
    const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(path, writable, readOnly ? fs::perm_options::remove : fs::perm_options::add);
}

bool ReadOnlyIsIgnored() {
    ScratchDir dir;
    const std::string probe = dir.File("probe");
    WriteBytes(probe, "x");
    SetReadOnly(probe, true);
    std::ofstream out(probe, std::ios::binary | std::ios::app);
    return static_cast<bool>(out);
}
