/*
 * Encodes a picture as PNG in memory: stb_image_write compresses the pixels and passes the file's
 * bytes to a callback, which appends them to the string returned.
 */
#include "reading/PngFile.h"

#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

std::string EncodePng(const Picture& picture) {
    std::string bytes;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    // Rows lie back to back with no padding, so a width of 10 gives a stride of 40 bytes.
    const int stride = static_cast<int>(picture.width * 4);
    if (!stbi_write_png_to_func(append, &bytes, static_cast<int>(picture.width),
                                static_cast<int>(picture.height), 4, picture.rgba.data(), stride))
        throw std::bad_alloc(); // it fails only when it cannot allocate
    return bytes;
}
