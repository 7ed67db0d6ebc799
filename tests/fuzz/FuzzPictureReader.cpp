// The picture reader on any bytes: no crash, no leak, no read outside the input; a picture it
// returns has the size it says and lies within the limits, and a refusal says why and returns
// no pixels. What it returns then goes through the encoder and the packing of a format and
// dithering the first byte picks.
#include "FuzzCheck.h"
#include "arrays/PixelStorage.h"
#include "mapping/FormatLevels.h"
#include "mapping/PictureEncoder.h"
#include "reading/PictureReader.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const unsigned flags = data[0];
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    Picture picture;
    PictureFacts facts;
    std::string error;
    if (!DecodePicture(bytes, picture, facts, error)) {
        if (error.empty() || !picture.rgba.empty())
            FuzzFail("a refusal without a reason, or with pixels");
        return 0;
    }
    if (picture.width == 0 || picture.height == 0 || picture.width > kMaxPictureSide ||
        picture.height > kMaxPictureSide ||
        std::uint64_t{picture.width} * picture.height > kMaxPicturePixels)
        FuzzFail("a picture outside the limits");
    if (picture.rgba.size() != std::size_t{picture.width} * picture.height * 4)
        FuzzFail("pixels of another size than the picture's");
    if (std::uint64_t{picture.width} * picture.height > 1u << 16)
        return 0; // big enough: the encoder's time is not the reader's

    const PixelFormat& format = kPixelFormats[flags % std::size(kPixelFormats)];
    const Dither dither = kDitherWords[(flags / 16) % std::size(kDitherWords)].dither;
    const PixelOptions options{ScaleRule::Round, format.grey == 0 && (flags & 64) != 0,
                               format.storage == 16 && (flags & 128) != 0};
    const FormatLevels levels(format);
    PictureEncoder encoder(picture, format, options, dither, levels);
    const PixelStorage storage(format, BitOrder::Msb,
                               format.grey == 1 && (flags & 64) ? PixelLayout::Pages
                                                                : PixelLayout::Rows,
                               picture.width, picture.height);
    std::vector<std::uint32_t> values(std::size_t{picture.width} * storage.BandRows());
    std::vector<std::uint32_t> elements(storage.BandElements());
    for (unsigned band = 0; band < storage.Bands(); ++band) {
        const unsigned rows =
            std::min(storage.BandRows(), picture.height - band * storage.BandRows());
        for (unsigned r = 0; r < rows; ++r)
            encoder.NextRow(values.data() + std::size_t{r} * picture.width);
        for (std::size_t i = 0; i < std::size_t{rows} * picture.width; ++i) {
            PixelFields fields;
            if (!UnpackPixel(format, options, values[i], fields))
                FuzzFail("a value with bits the format does not use");
        }
        for (unsigned plane = 0; plane < storage.Planes(); ++plane) {
            elements.assign(storage.BandElements(plane), 0);
            storage.PackBand(values.data(), rows, elements.data(), plane);
            for (std::uint32_t e : elements)
                if (e >> storage.ElementBits() != 0)
                    FuzzFail("an element wider than the array's");
        }
    }
    return 0;
}
