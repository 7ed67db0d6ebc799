/*
 * Turns a GIF's bytes into full-screen RGBA pictures and their delays. DecodeFrames walks the
 * blocks with one offset, at, which moves only after the bytes it passes are known to be there. A
 * graphic control extension fills a Control that waits for the next image; that image's sub-blocks
 * are joined, LZW-decoded to colour indices and drawn on the one Screen that lasts through the
 * walk. The screen is copied into the animation before the frame's disposal changes it, so the
 * order draw, copy, dispose must stay.
 */
#include "reading/GifAnimation.h"

#include "reading/GifFrames.h"
#include "reading/GifLzw.h"

#include <cstdint>

namespace {

// Sizes in bytes. kImageDescriptor leaves out the 0x2C byte before it, hence the extra 1 wherever
// a descriptor is measured or skipped.
constexpr std::size_t kHeader = 6, kScreenDescriptor = 7, kImageDescriptor = 9;
constexpr unsigned char kExtension = 0x21, kImage = 0x2C, kTrailer = 0x3B, kControl = 0xF9;

unsigned Word(std::string_view gif, std::size_t at) { // little-endian, the caller checked the size
    return static_cast<unsigned char>(gif[at]) | static_cast<unsigned char>(gif[at + 1]) << 8;
}

// Counts colours, not bytes, so callers multiply by 3. The low three bits n mean 2 << n colours:
// flags 0x82 give 8 colours, 24 bytes; without the top bit there is no table.
std::size_t TableEntries(unsigned char flags) {
    return flags & 0x80 ? std::size_t{2} << (flags & 7) : 0;
}

// What the graphic control extension says of the next frame.
struct Control {
    unsigned disposal = 0;
    unsigned delayMs = 0;
    int transparent = -1; // the index, -1 for none
};

// The data sub-blocks from at, joined; at moves past the empty one. false when the file ends
// first.
bool ReadSubBlocks(std::string_view gif, std::size_t& at, std::string* joined) {
    while (at < gif.size()) {
        const std::size_t length = static_cast<unsigned char>(gif[at++]);
        if (length == 0)
            return true;
        // Compared with what is left rather than by adding to at: at is never past the end here,
        // so the subtraction cannot wrap.
        if (length > gif.size() - at)
            return false;
        // A null joined skips the data but still checks its lengths.
        if (joined)
            joined->append(gif.substr(at, length));
        at += length;
    }
    return false;
}

// The rows of an interlaced frame in the order they are stored: every 8th from 0, every 8th
// from 4, every 4th from 2, every 2nd from 1.
std::vector<unsigned> StoredRows(unsigned height, bool interlaced) {
    std::vector<unsigned> rows;
    rows.reserve(height);
    if (!interlaced) {
        for (unsigned y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    // For a height of 10 the passes give 0 8, 4, 2 6, 1 3 5 7 9: each row once, so the result has
    // exactly height entries, which Draw relies on when it indexes by stored row.
    const unsigned starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (unsigned y = starts[pass]; y < height; y += steps[pass])
            rows.push_back(y);
    return rows;
}

std::string Broken(const std::string& what) {
    return "a broken GIF (" + what + ")";
}

// The canvas that frames are composed on. It keeps its pixels from one frame to the next, which is
// how a frame that covers only part of the screen shows what earlier ones left.
class Screen {
public:
    Screen(unsigned width, unsigned height) {
        m_canvas.width = width;
        m_canvas.height = height;
        // Zero in all four channels, so the screen starts transparent and not black.
        m_canvas.rgba.assign(std::size_t{width} * height * 4, 0);
    }

    // Draws a frame's indices; false with error for an index past its colour table.
    bool Draw(unsigned left, unsigned top, unsigned width, unsigned height, bool interlaced,
              const std::vector<std::uint8_t>& indices, std::string_view table, int transparent,
              std::string& error) {
        const std::vector<unsigned> rows = StoredRows(height, interlaced);
        for (unsigned r = 0; r < height; ++r) {
            // r counts rows as they are stored in indices, y is where that row belongs on the
            // screen; the two differ for an interlaced frame.
            const unsigned y = top + rows[r];
            for (unsigned x = 0; x < width; ++x) {
                const unsigned index = indices[std::size_t{r} * width + x];
                // Tested before the table check, so a transparent index may lie past the colour
                // table. With -1 nothing matches, as an index is 0 to 255.
                if (static_cast<int>(index) == transparent)
                    continue;
                // In a 4-colour table (12 bytes) index 3 needs 12 bytes and passes, index 4 needs
                // 15 and fails. This comes before the clipping, so a bad index fails the frame
                // even outside the screen.
                if (std::size_t{index} * 3 + 3 > table.size()) {
                    error = "a pixel's index (" + std::to_string(index) + ") past its " +
                            std::to_string(table.size() / 3) + "-colour table";
                    return false;
                }
                if (y >= m_canvas.height || left + x >= m_canvas.width)
                    continue; // outside the screen
                std::uint8_t* p = &m_canvas.rgba[(std::size_t{y} * m_canvas.width + left + x) * 4];
                p[0] = static_cast<std::uint8_t>(table[index * 3]);
                p[1] = static_cast<std::uint8_t>(table[index * 3 + 1]);
                p[2] = static_cast<std::uint8_t>(table[index * 3 + 2]);
                p[3] = 255;
            }
        }
        return true;
    }

    // Makes the rectangle transparent, clipped to the screen as Draw clips, since a frame may
    // reach past its edges.
    void Clear(unsigned left, unsigned top, unsigned width, unsigned height) {
        for (unsigned y = top; y < top + height && y < m_canvas.height; ++y)
            for (unsigned x = left; x < left + width && x < m_canvas.width; ++x)
                for (int c = 0; c < 4; ++c)
                    m_canvas.rgba[(std::size_t{y} * m_canvas.width + x) * 4 + c] = 0;
    }

    // A reference, so that DecodeFrames can both copy the screen out and put a saved one back.
    Picture& Canvas() { return m_canvas; }

private:
    Picture m_canvas;
};

// The frames up to the trailer; false with error, and the frames so far, at a fault.
bool DecodeFrames(std::string_view gif, GifAnimation& animation, std::string& error) {
    std::size_t at = kHeader + kScreenDescriptor;
    if (gif.size() < at ||
        (gif.substr(0, kHeader) != "GIF87a" && gif.substr(0, kHeader) != "GIF89a")) {
        error = Broken("not a GIF");
        return false;
    }
    const unsigned width = Word(gif, kHeader), height = Word(gif, kHeader + 2);
    if (width == 0 || height == 0) {
        error = Broken("a screen of no pixels");
        return false;
    }
    const std::size_t globalEntries = TableEntries(static_cast<unsigned char>(gif[kHeader + 4]));
    // The size check above keeps at within the file, so this cannot wrap.
    if (gif.size() - at < globalEntries * 3) {
        error = Broken("the file ends inside its colour table");
        return false;
    }
    const std::string_view global = gif.substr(at, globalEntries * 3);
    at += globalEntries * 3;
    // Checked from the blocks counted before any pixel takes memory, and again at each frame
    // (the count stops where the walk below may go on).
    const std::uint64_t screen = std::uint64_t{width} * height;
    // The frame count is checked first, which also keeps screen * frames small: under 2^32 times
    // 1024. A 640 x 480 screen has 307,200 pixels, so 54 frames (16,588,800) pass and 55
    // (16,896,000) do not.
    const auto overLimit = [&](std::uint64_t frames) {
        if (frames > kMaxAnimationFrames) {
            error = "a GIF of more than " + std::to_string(kMaxAnimationFrames) +
                    " frames, over the limit";
            return true;
        }
        if (width <= kMaxPictureSide && height <= kMaxPictureSide &&
            screen * frames <= kMaxAnimationPixels)
            return false;
        error = std::to_string(frames) + (frames == 1 ? " frame of " : " frames of ") +
                std::to_string(width) + " x " + std::to_string(height) +
                " pixels, over the limit (sides up to " + std::to_string(kMaxPictureSide) + ", " +
                std::to_string(kMaxAnimationPixels) + " pixels in all frames)";
        return true;
    };
    // Counting to one past the limit tells a GIF of exactly the limit from a longer one without
    // walking the rest.
    const unsigned counted = CountGifFrames(gif, kMaxAnimationFrames + 1).count;
    // A count of 0 is taken as 1, so the screen's size is checked before Screen allocates it.
    if (overLimit(counted > 0 ? counted : 1))
        return false;
    Screen canvas(width, height);
    Control control;
    std::vector<std::uint8_t> indices;
    while (true) {
        if (at >= gif.size()) {
            if (!animation.frames.empty())
                break; // no trailer: the frames so far are whole
            error = Broken("it ends before its first frame");
            return false;
        }
        const unsigned char block = static_cast<unsigned char>(gif[at]);
        if (block == kTrailer) {
            if (!animation.frames.empty())
                break;
            error = Broken("it ends before its first frame");
            return false;
        }
        if (block == kExtension) {
            if (gif.size() - at < 2) {
                error = Broken("the file ends inside an extension");
                return false;
            }
            const bool isControl = static_cast<unsigned char>(gif[at + 1]) == kControl;
            at += 2;
            std::string data;
            // Other extensions are only stepped over, their data not kept.
            if (!ReadSubBlocks(gif, at, isControl ? &data : nullptr)) {
                error = Broken("the file ends inside an extension");
                return false;
            }
            // Flags, a two-byte delay, then the transparent index. Flags 0x09 give disposal 2 with
            // transparency on; a delay of 10 gives 100 ms. Shorter data leaves control as it was,
            // and a second control before the image replaces the first.
            if (isControl && data.size() >= 4) {
                const unsigned flags = static_cast<unsigned char>(data[0]);
                control.disposal = flags >> 2 & 7;
                control.delayMs = Word(data, 1) * 10;
                control.transparent = flags & 1 ? static_cast<unsigned char>(data[3]) : -1;
            }
            continue;
        }
        if (block != kImage) {
            error = Broken("a byte no GIF has between its blocks (" + std::to_string(block) + ")");
            return false;
        }
        if (overLimit(animation.frames.size() + 1))
            return false;
        const std::string frame = "frame " + std::to_string(animation.frames.size() + 1) + ": ";
        // The 0x2C byte, the descriptor, and at least one byte after it.
        if (gif.size() - at < 1 + kImageDescriptor + 1) {
            error = Broken(frame + "the file ends inside its descriptor");
            return false;
        }
        const unsigned left = Word(gif, at + 1), top = Word(gif, at + 3);
        const unsigned frameWidth = Word(gif, at + 5), frameHeight = Word(gif, at + 7);
        const unsigned char flags = static_cast<unsigned char>(gif[at + 9]);
        at += 1 + kImageDescriptor;
        const std::size_t localEntries = TableEntries(flags);
        // The extra 1 is the LZW code size after the table, read below without another check.
        if (gif.size() - at < localEntries * 3 + 1) {
            error = Broken(frame + "the file ends inside its colour table");
            return false;
        }
        const std::string_view table = localEntries ? gif.substr(at, localEntries * 3) : global;
        at += localEntries * 3;
        if (table.empty()) {
            error = Broken(frame + "no colour table, local or global");
            return false;
        }
        const unsigned codeSize = static_cast<unsigned char>(gif[at++]);
        std::string data;
        if (!ReadSubBlocks(gif, at, &data)) {
            error = Broken(frame + "the file ends inside its image data");
            return false;
        }
        // A frame states its own size, which may exceed the screen's, so it has its own limit,
        // applied before DecodeGifLzw reserves memory for that many indices.
        const std::size_t pixels = std::size_t{frameWidth} * frameHeight;
        if (pixels > kMaxPicturePixels) {
            error = frame + std::to_string(frameWidth) + " x " + std::to_string(frameHeight) +
                    " pixels, over the limit (" + std::to_string(kMaxPicturePixels) + ")";
            return false;
        }
        if (!DecodeGifLzw(data, codeSize, pixels, indices, error)) {
            error = Broken(frame + error);
            return false;
        }
        // Must be saved before Draw. It copies the whole screen, so only disposal 3 pays for it.
        const Picture before = control.disposal == 3 ? canvas.Canvas() : Picture();
        if (!canvas.Draw(left, top, frameWidth, frameHeight, (flags & 0x40) != 0, indices, table,
                         control.transparent, error)) {
            error = Broken(frame + error);
            return false;
        }
        // Frame and delay are pushed together, keeping the two vectors the same length. The
        // disposal below then affects only what later frames are drawn on.
        animation.frames.push_back(canvas.Canvas());
        animation.delaysMs.push_back(control.delayMs);
        if (control.disposal == 2)
            canvas.Clear(left, top, frameWidth, frameHeight);
        else if (control.disposal == 3)
            canvas.Canvas() = before;
        // A control holds for one image; without the reset its delay, disposal and transparent
        // index would carry over to the next.
        control = Control();
    }
    return true;
}

} // namespace

// All or nothing: the frames DecodeFrames gathered before a fault are dropped here. error is
// written only on failure, which ReadPictureFrames relies on.
bool DecodeGifAnimation(std::string_view gif, GifAnimation& animation, std::string& error) {
    animation = GifAnimation();
    if (DecodeFrames(gif, animation, error))
        return true;
    animation = GifAnimation();
    return false;
}
