#pragma once

#include <cstdio>
#include <string>

// The palette a command reads: a file, or standard input for "-" (in binary mode, so that the
// reader sees the line ends as they are).
class PaletteInput {
public:
    explicit PaletteInput(const std::string& path);
    ~PaletteInput();
    PaletteInput(const PaletteInput&) = delete;
    PaletteInput& operator=(const PaletteInput&) = delete;

    // Null when the palette cannot be read; Error() then says why.
    std::FILE* Stream() const { return m_stream; }
    const std::string& Error() const { return m_error; }
    // What messages call the palette: "<stdin>", or the path made printable.
    const std::string& DisplayName() const { return m_displayName; }

private:
    std::FILE* m_stream = nullptr;
    bool m_owned = false;
    std::string m_error;
    std::string m_displayName;
};

// "tintora-cli: cannot read 'PATH': the system's reason"
std::string CannotRead(const std::string& path, int error);

// The name without its folders, as headers, guards and sheet titles use it; "-" is standard
// input.
std::string FileNameOf(const std::string& path);
