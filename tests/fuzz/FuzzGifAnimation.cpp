// The GIF decoder of --frames all on any bytes: no crash, no leak, no read outside the input;
// an animation it returns has a delay for each frame, within the limits, every frame the whole
// screen, every pixel opaque or transparent; a refusal says why and returns no frames. The LZW
// decoder alone too, on any code size and count the first bytes pick.
#include "FuzzCheck.h"
#include "reading/GifAnimation.h"
#include "reading/GifLzw.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    GifAnimation animation;
    std::string error;
    if (!DecodeGifAnimation(bytes, animation, error)) {
        if (error.empty() || !animation.frames.empty() || !animation.delaysMs.empty())
            FuzzFail("a refusal without a reason, or with frames");
    } else {
        if (animation.frames.empty() || animation.frames.size() > kMaxAnimationFrames ||
            animation.frames.size() != animation.delaysMs.size())
            FuzzFail("no frames, too many, or not a delay each");
        const Picture& first = animation.frames.front();
        if (std::uint64_t{first.width} * first.height * animation.frames.size() >
            kMaxAnimationPixels)
            FuzzFail("frames over the limit");
        for (const Picture& frame : animation.frames) {
            if (frame.width != first.width || frame.height != first.height ||
                frame.rgba.size() != std::size_t{frame.width} * frame.height * 4)
                FuzzFail("a frame of another size than the screen");
            for (std::size_t i = 3; i < frame.rgba.size(); i += 4)
                if (frame.rgba[i] != 0 && frame.rgba[i] != 255)
                    FuzzFail("a pixel neither opaque nor transparent");
        }
    }
    if (size < 2)
        return 0;
    const unsigned codeSize = data[0] % 10;
    const std::size_t count = std::size_t{data[1]} * 17;
    std::vector<std::uint8_t> indices;
    if (DecodeGifLzw(bytes.substr(2), codeSize, count, indices, error)) {
        if (indices.size() != count)
            FuzzFail("another count of indices than asked");
        for (std::uint8_t index : indices)
            if (index >> codeSize != 0)
                FuzzFail("an index wider than the code size");
    } else if (error.empty() || !indices.empty())
        FuzzFail("an LZW refusal without a reason, or with indices");
    return 0;
}
