/*
 * Opens a command's input and keeps a finished message when that fails, and builds the read errors
 * and bare file names.
 */
#include "files/InputFile.h"

#include "host/HostIo.h"
#include "messages/Messages.h"
#include "text/PrintableText.h"

#include <cerrno>
#include <cstring>

InputFile::InputFile(const std::string& path) {
    if (path == "-") {
        m_stream = stdin;
        m_displayName = "<stdin>";
        UseBinaryMode(stdin);
        return;
    }
    m_displayName = PrintablePath(path);
    if (IsFolder(path)) {
        m_error = CannotRead(path, EISDIR);
        return;
    }
    m_stream = OpenForReading(path);
    // Stays false for stdin, so the destructor closes only a stream opened here.
    m_owned = m_stream != nullptr;
    if (!m_stream)
        m_error = CannotRead(path, errno);
}

InputFile::~InputFile() {
    if (m_owned)
        std::fclose(m_stream);
}

std::string CannotRead(const std::string& path, int error) {
    return ProgramMessage("cannot read " + Quoted(path) + ": " + std::strerror(error));
}

std::string FileNameOf(const std::string& path) {
    if (path == "-")
        return "standard input";
    // Both separators count on every system; a path ending in one gives an empty name.
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
