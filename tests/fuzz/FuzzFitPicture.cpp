// The EXIF orientation reader on any bytes (a JPEG or PNG header, then anything), and the steps
// that fit a picture with sizes, offsets and choices the input picks: no crash, no read
// outside the input or the pixels; the orientation is 1-8; a step either refuses with a reason
// or returns a picture of the size its placement promised, every pixel written.
#include "FuzzCheck.h"
#include "fit/FitGeometry.h"
#include "fit/FitPicture.h"
#include "fit/PixelMoves.h"
#include "reading/ExifOrientation.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The input read a byte at a time, 0 past its end.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    unsigned Next() { return m_at < m_size ? m_data[m_at++] : 0; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size, m_at = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file(reinterpret_cast<const char*>(data), size);
    const unsigned orientation = ExifOrientation(file);
    if (orientation < 1 || orientation > 8)
        FuzzFail("an orientation outside 1-8");

    Bytes in(data, size);
    Picture picture;
    picture.width = 1 + in.Next() % 24;
    picture.height = 1 + in.Next() % 24;
    picture.rgba.resize(std::size_t{picture.width} * picture.height * 4);
    for (std::uint8_t& v : picture.rgba)
        v = static_cast<std::uint8_t>(in.Next());
    FitOptions fit;
    fit.orientation = in.Next() & 1;
    fit.crop = in.Next() & 1;
    fit.cropBox = {1 + in.Next() % 30, 1 + in.Next() % 30, in.Next() % 30, in.Next() % 30};
    fit.rotate = 90 * (in.Next() % 4);
    fit.flip = kFlipWords[in.Next() % std::size(kFlipWords)].flip;
    fit.resize = in.Next() & 1;
    fit.width = in.Next() % 40;
    fit.height = in.Next() % 40;
    if (fit.width == 0 && fit.height == 0)
        fit.width = 1;
    fit.mode = kFitWords[in.Next() % std::size(kFitWords)].mode;
    fit.gravity = kGravityWords[in.Next() % std::size(kGravityWords)].gravity;
    fit.filter = kFilterWords[in.Next() % std::size(kFilterWords)].filter;
    fit.pad = in.Next() & 1;
    fit.upscale = in.Next() & 1;
    fit.gamma = in.Next() & 1;
    fit.gammaValue = 0.1 + in.Next() / 25.5;
    fit.saturation = in.Next() & 1;
    fit.saturationValue = in.Next() * 4;
    if (!FitOptionsError(fit).empty())
        return 0;

    const Rgb888 pad{1, 2, 3};
    std::vector<std::string> steps;
    std::string error;
    if (!FitPicture(picture, orientation, fit, (in.Next() & 1) ? &pad : nullptr, steps, error)) {
        if (error.empty())
            FuzzFail("a refusal without a reason");
        return 0;
    }
    if (picture.width == 0 || picture.height == 0 ||
        picture.rgba.size() != std::size_t{picture.width} * picture.height * 4)
        FuzzFail("pixels of another size than the picture's");
    if (fit.resize && fit.pad && (picture.width != fit.width || picture.height != fit.height))
        FuzzFail("a padded picture not the size of its box");
    TonePicture(picture, fit, steps);
    return 0;
}
