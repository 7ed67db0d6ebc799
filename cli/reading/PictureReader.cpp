/*
 * Reads picture files into RGBA pixels with a few facts about their source. DecodePicture does the
 * work for one picture: it finds the kind by its first bytes, runs the checks that need no pixel
 * memory, and only then lets stb_image decode. ReadPictureFile wraps it with a size-bounded read
 * and puts the path into its messages, while ReadPictureFrames sends a GIF to DecodeGifAnimation
 * instead of stb_image.
 */
#include "reading/PictureReader.h"

#include "files/BoundedFile.h"
#include "host/HostIo.h"
#include "messages/Messages.h"
#include "reading/ExifOrientation.h"
#include "reading/GifAnimation.h"
#include "reading/GifFrames.h"
#include "reading/PictureKinds.h"
#include "reading/StbImageConfig.h"
#include "text/PrintableText.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Lets unique_ptr release stb_image's buffers, 8-bit or 16-bit, on every way out of Load,
// including a failed allocation of the picture's own memory.
struct StbFree {
    void operator()(void* pixels) const { stbi_image_free(pixels); }
};

const stbi_uc* Bytes(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

// What stb_image said, as the end of a message: a format it does not take, or a broken file.
std::string Unreadable(const PictureKind& kind) {
    // stb_image keeps just the latest reason, so this has to be called before any other stb_image
    // call can replace it.
    const char* reason = stbi_failure_reason();
    const std::string why = std::string(" (stb_image: ") + (reason ? reason : "no reason") + ")";
    if (reason && std::strstr(reason, "not supported"))
        return std::string("a ") + kind.name + " of a kind the decoder cannot read" + why;
    return std::string("a broken ") + kind.name + why;
}

// maxPixels is passed in because the caller chooses it; the limit on a side is fixed.
std::string OverLimit(int width, int height, std::uint64_t maxPixels) {
    return std::to_string(width) + " x " + std::to_string(height) +
           " pixels, over the limit (sides up to " + std::to_string(kMaxPictureSide) + ", " +
           std::to_string(maxPixels) + " pixels in all)";
}

// The pixels, 16-bit channels kept to their high byte; false when stb_image fails.
bool Load(std::string_view bytes, bool sixteenBit, Picture& picture) {
    int width = 0, height = 0, channels = 0;
    // Fits an int because DecodePicture has already refused anything above INT_MAX.
    const int length = static_cast<int>(bytes.size());
    if (!sixteenBit) {
        // The final 4 asks for four channels whatever the file has, so the buffer is always width
        // x height x 4; channels reports the file's own number and goes unused.
        std::unique_ptr<stbi_uc, StbFree> pixels(
            stbi_load_from_memory(Bytes(bytes), length, &width, &height, &channels, 4));
        if (!pixels)
            return false;
        picture.width = static_cast<unsigned>(width);
        picture.height = static_cast<unsigned>(height);
        // Widened to size_t before multiplying, so the product is not worked out in 32 bits on a
        // 64-bit platform.
        const std::size_t size = std::size_t{picture.width} * picture.height * 4;
        picture.rgba.assign(pixels.get(), pixels.get() + size);
        return true;
    }
    std::unique_ptr<stbi_us, StbFree> pixels(
        stbi_load_16_from_memory(Bytes(bytes), length, &width, &height, &channels, 4));
    if (!pixels)
        return false;
    picture.width = static_cast<unsigned>(width);
    picture.height = static_cast<unsigned>(height);
    const std::size_t size = std::size_t{picture.width} * picture.height * 4;
    picture.rgba.resize(size);
    // Drops the low byte without rounding: 0x12FF becomes 0x12, and full 0xFFFF stays full at
    // 0xFF.
    for (std::size_t i = 0; i < size; ++i)
        picture.rgba[i] = static_cast<std::uint8_t>(pixels.get()[i] >> 8);
    return true;
}

} // namespace

// Looks at the first bytes only, so true does not mean that the file will decode. A file that
// cannot be opened gives false, with no message.
bool IsPictureFile(const std::string& path) {
    if (path == "-" || IsFolder(path))
        return false;
    std::FILE* in = OpenForReading(path);
    if (!in)
        return false;
    // Eight bytes hold the longest signature, PNG's. A shorter file is compared by the n bytes it
    // gave, so it matches only if a whole signature is there.
    char first[8];
    const std::size_t n = std::fread(first, 1, sizeof first, in);
    std::fclose(in);
    return FindPictureKind(std::string_view(first, n)) != nullptr;
}

// The order of the checks matters: the kind picks the functions used later, the file size must fit
// stb_image's int, and the unsafe check has to come before the first stb_image call. The picture's
// limits are checked before its completeness, so an oversized picture is reported as such even
// when it is also cut off.
bool DecodePicture(std::string_view bytes, Picture& picture, PictureFacts& facts,
                   std::string& error, std::uint64_t maxPixels) {
    picture = Picture();
    facts = PictureFacts();
    if (bytes.empty()) {
        error = "empty file, not a picture";
        return false;
    }
    const PictureKind* kind = FindPictureKind(bytes);
    if (!kind) {
        error = std::string("not a ") + PictureKindNames() + " picture";
        return false;
    }
    facts.kind = kind->name;
    if (bytes.size() > kMaxPictureFileBytes || bytes.size() > INT_MAX) {
        error = "larger than a picture file may be";
        return false;
    }
    if (const char* unsafe = kind->unsafe(bytes)) {
        error = std::string("a broken ") + kind->name + " (" + unsafe + ")";
        return false;
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(Bytes(bytes), length, &width, &height, &channels)) {
        // stbi_info tries every kind and keeps only the last one's reason; loading fails at
        // the same header, before any pixel memory, and says why.
        int w = 0, h = 0, n = 0;
        // Called for its failure reason alone; should it return pixels, they are freed at once.
        stbi_image_free(stbi_load_from_memory(Bytes(bytes), length, &w, &h, &n, 4));
        error = Unreadable(*kind);
        return false;
    }
    if (width <= 0 || height <= 0) {
        error = std::string("a broken ") + kind->name + " (no pixels)";
        return false;
    }
    // Multiplied in 64 bits. A picture of 8000 x 6000 has 48,000,000 pixels: within
    // kMaxResizedPicturePixels (50,331,648) but over kMaxPicturePixels (16,777,216), so the result
    // depends on the limit the caller passes.
    if (static_cast<unsigned>(width) > kMaxPictureSide ||
        static_cast<unsigned>(height) > kMaxPictureSide ||
        std::uint64_t(width) * std::uint64_t(height) > maxPixels) {
        error = OverLimit(width, height, maxPixels);
        return false;
    }
    // Has to come before Load, which may succeed on a cut-off file and return made-up pixels.
    if (!kind->complete(bytes)) {
        error = std::string("a cut-off ") + kind->name + ": the file ends before its pixels do";
        return false;
    }
    facts.sixteenBit = stbi_is_16_bit_from_memory(Bytes(bytes), length) != 0;
    if (!Load(bytes, facts.sixteenBit, picture)) {
        error = Unreadable(*kind);
        return false;
    }
    // Counting stops at two, enough to know that there is more than the one frame decoded here.
    facts.moreFrames = std::string_view(kind->name) == "GIF" && CountGifFrames(bytes, 2).count > 1;
    // Only reported: the pixels, and the source width and height below, stay as stored, unturned.
    facts.orientation = ExifOrientation(bytes);
    facts.sourceWidth = picture.width;
    facts.sourceHeight = picture.height;
    return true;
}

bool ReadPictureFile(const std::string& path, Picture& picture, PictureFacts& facts,
                     std::string& error, std::uint64_t maxPixels, std::string* fileBytes) {
    std::string bytes;
    if (!ReadBoundedFile(path, kMaxPictureFileBytes, "picture", bytes, error))
        return false;
    if (!DecodePicture(bytes, picture, facts, error, maxPixels)) {
        error = PlaceMessage(PrintablePath(path), error);
        return false;
    }
    // Moved out only after decoding, which reads from bytes; on failure the caller's string is
    // left alone.
    if (fileBytes)
        *fileBytes = std::move(bytes);
    return true;
}

// Unlike ReadPictureFile it takes only GIFs, and it sets just the kind and size in facts; the rest
// keeps its defaults.
bool ReadPictureFrames(const std::string& path, GifAnimation& animation, PictureFacts& facts,
                       std::string& error) {
    facts = PictureFacts();
    std::string bytes;
    if (!ReadBoundedFile(path, kMaxPictureFileBytes, "picture", bytes, error))
        return false;
    const PictureKind* kind = FindPictureKind(bytes);
    // Doubles as the success flag: it stays empty only when a GIF decoded, since each failure of
    // DecodeGifAnimation sets it. That is why the call's own result is not looked at.
    std::string what;
    if (!kind)
        what = bytes.empty() ? "empty file, not a picture"
                             : std::string("not a ") + PictureKindNames() + " picture";
    else if (std::string_view(kind->name) != "GIF")
        what = std::string("a ") + kind->name + ", a single picture: --frames all reads a GIF's";
    else
        DecodeGifAnimation(bytes, animation, what);
    if (!what.empty()) {
        animation = GifAnimation();
        error = PlaceMessage(PrintablePath(path), what);
        return false;
    }
    facts.kind = kind->name;
    // front() is valid here because decoding succeeds only with at least one frame; each frame has
    // the size of the GIF's screen.
    facts.sourceWidth = animation.frames.front().width;
    facts.sourceHeight = animation.frames.front().height;
    return true;
}
