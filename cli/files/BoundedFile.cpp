/*
 * Reads a whole file into memory, but gives up once it passes maxBytes. The size is checked before
 * reading where it can be had, and again while reading. Bytes are appended, so pass an empty
 * string; after a failure it may hold part of the file.
 */
#include "files/BoundedFile.h"

#include "host/HostIo.h"
#include "messages/Messages.h"
#include "text/PrintableText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

bool ReadBoundedFile(const std::string& path, std::uint64_t maxBytes, const std::string& kind,
                     std::string& bytes, std::string& error) {
    const std::string name = PrintablePath(path);
    if (IsFolder(path)) {
        error = PlaceMessage(name, "a folder, not a " + kind);
        return false;
    }
    std::FILE* in = OpenForReading(path);
    if (!in) {
        error = PlaceMessage(name, std::string("cannot read: ") + std::strerror(errno));
        return false;
    }
    // Closes the file on every return from here on.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(in, std::fclose);
    const std::string tooLarge = PlaceMessage(name, "larger than a " + kind + " file may be (" +
                                                        std::to_string(maxBytes >> 20) + " MiB)");
    if (std::fseek(in, 0, SEEK_END) == 0) {
        const long size = std::ftell(in);
        // A size of -1, when ftell fails, counts as unknown.
        if (size > 0 && std::uint64_t(size) > maxBytes) {
            error = tooLarge;
            return false;
        }
        bytes.reserve(size > 0 ? static_cast<std::size_t>(size) : 0);
    }
    std::rewind(in);
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        // Decides for files that cannot seek or that grow while being read.
        if (bytes.size() + n > maxBytes) {
            error = tooLarge;
            return false;
        }
        bytes.append(buffer, n);
    }
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    if (std::ferror(in)) {
        error = PlaceMessage(name, std::string("cannot read: ") + std::strerror(errno));
        return false;
    }
    return true;
}
