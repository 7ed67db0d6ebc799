#pragma once

#include <cstdio>
#include <string>

// The file a command reads: a path, or standard input for "-" (in binary mode, so that the
// reader sees the bytes, line ends included, as they are).
class InputFile {
public:
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Null when the file cannot be read; Error() then says why, as a message.
    std::FILE* Stream() const { return m_stream; }
    const std::string& Error() const { return m_error; }
    // What messages call the file: "<stdin>", or the path made printable.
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
