/*
 * Reads a picture, encodes it as for the display, decodes the values back to colours and writes
 * both versions side by side as a PNG. Shown picks the decoding, by panel ink or by pixel format,
 * and ShownBy runs the encoder over the picture for either. The size of the enlarged sheet is
 * checked before anything is encoded, and the PNG is complete in memory before output starts.
 */
#include "preview/PicturePreview.h"

#include "files/CommandOutput.h"
#include "image/PictureForFormat.h"
#include "mapping/FormatLevels.h"
#include "mapping/InkColors.h"
#include "mapping/PictureEncoder.h"
#include "messages/Messages.h"
#include "reading/PngFile.h"
#include "text/PrintableText.h"

namespace {

// The picture as the display shows it: every pixel's value from the encoder, given to
// pixelOf to become the colour and alpha shown.
template <typename PixelOf>
Picture ShownBy(const Picture& picture, PictureEncoder& encoder, PixelOf pixelOf) {
    Picture shown;
    shown.width = picture.width;
    shown.height = picture.height;
    // The output pointer below walks this buffer without a check, so the picture's rgba must hold
    // exactly four bytes for each pixel.
    shown.rgba.resize(picture.rgba.size());
    std::vector<std::uint32_t> values(picture.width);
    std::uint8_t* out = shown.rgba.data();
    for (unsigned y = 0; y < picture.height; ++y) {
        // NextRow takes no row number: the encoder keeps its own place, so it must be called once
        // per row, from the top.
        encoder.NextRow(values.data());
        for (std::uint32_t value : values) {
            // Opaque unless pixelOf overwrites it, which the panel's lookup never does.
            unsigned alpha = 255;
            const Rgb888 c = pixelOf(value, alpha);
            *out++ = static_cast<std::uint8_t>(c.r);
            *out++ = static_cast<std::uint8_t>(c.g);
            *out++ = static_cast<std::uint8_t>(c.b);
            *out++ = static_cast<std::uint8_t>(alpha);
        }
    }
    return shown;
}

// What the panel shows for the picture's codes: each its ink's measured colour (nominal where
// none is published), whichever colours the inks were matched by.
Picture ShownOnPanel(const Picture& picture, const InkOptions& options, Dither dither) {
    const PanelProfile& panel = *options.panel;
    const PixelFormat& format = CodeFormat(panel.bitsPerPixel);
    const InkColors inks = PanelInks(options);
    // Default pixel options, so --swap and --bgr have no effect on a panel's codes.
    PictureEncoder encoder(picture, format, PixelOptions(), dither, inks);
    // Indexed by ink code, not by the ink's place in the profile, so codes must be below 16. Codes
    // without an ink keep the zeroed colour, and the mask in the lookup keeps the index within the
    // table.
    Rgb888 shown[16] = {};
    for (unsigned i = 0; i < panel.inkCount; ++i)
        shown[panel.inks[i].code] = InkColor(panel.inks[i], true);
    return ShownBy(picture, encoder,
                   [&](std::uint32_t value, unsigned&) { return shown[value & 0xFu]; });
}

// What the display shows for the picture's values: each decoded to its colour, and its alpha
// widened where the format has one (else opaque).
Picture Shown(const Picture& picture, const CodeOptions& code, const InkOptions& inks,
              const ImageOptions& image) {
    if (inks.panel)
        return ShownOnPanel(picture, inks, image.dither);
    const PixelFormat& format = *code.format;
    const FormatLevels levels(format);
    PictureEncoder encoder(picture, format, code.pixel, image.dither, levels);
    return ShownBy(picture, encoder, [&](std::uint32_t value, unsigned& alpha) {
        PixelFields fields;
        UnpackPixel(format, code.pixel, value, fields);
        // The widening option is not passed here: it changes the colours only.
        if (format.alpha != 0)
            alpha = WidenField(fields.alpha, format.alpha);
        return ShownColor(format, fields, code.widening);
    });
}

} // namespace

// Both pictures must have the same size, and scale must be at least 1 because it divides. With a
// width of 3 and a scale of 2 the sheet is 14 wide: the picture fills columns 0 to 5, the gap 6
// and 7, and the shown version 8 to 13.
Picture SideBySide(const Picture& picture, const Picture& shown, unsigned scale) {
    Picture sheet;
    sheet.width = (2 * picture.width + 1) * scale;
    sheet.height = picture.height * scale;
    // The zero fill is what makes the gap transparent, as the loops never write there.
    sheet.rgba.assign(std::size_t{sheet.width} * sheet.height * 4, 0);
    for (unsigned y = 0; y < sheet.height; ++y) {
        std::uint8_t* row = sheet.rgba.data() + std::size_t{y} * sheet.width * 4;
        // Integer division repeats each source row scale times: at scale 2, sheet rows 0 and 1
        // both read row 0.
        const unsigned from = y / scale;
        for (unsigned x = 0; x < picture.width * scale; ++x) {
            const std::size_t at = (std::size_t{from} * picture.width + x / scale) * 4;
            for (int c = 0; c < 4; ++c) {
                row[x * 4 + c] = picture.rgba[at + c];
                row[(x + (picture.width + 1) * scale) * 4 + c] = shown.rgba[at + c];
            }
        }
    }
    return sheet;
}

int RunPicturePreview(const std::string& path, const CodeOptions& code, const InkOptions& inks,
                      const ImageOptions& image, const OutputOptions& output, std::FILE* err) {
    Picture picture;
    PictureFacts facts;
    // A panel's own code format takes the place of the one in the options, matching what
    // ShownOnPanel encodes with.
    const PixelFormat& format = inks.panel ? CodeFormat(inks.panel->bitsPerPixel) : *code.format;
    if (!ReadPictureFor(path, format, inks, image, picture, facts, err))
        return 1;
    // Worked out in 64 bits because SideBySide computes the same sides in unsigned; an oversized
    // preview is refused here, before its buffer is allocated.
    const std::uint64_t width = (2 * std::uint64_t{picture.width} + 1) * image.scale;
    const std::uint64_t height = std::uint64_t{picture.height} * image.scale;
    if (width > kMaxPictureSide * 4 || width * height > kMaxPicturePixels * 4) {
        Report(err, PlaceMessage(PrintablePath(path),
                                 "--scale " + std::to_string(image.scale) +
                                     " would make the preview " + std::to_string(width) + " x " +
                                     std::to_string(height) + " pixels, more than it may be (" +
                                     std::to_string(kMaxPicturePixels * 4) + " pixels)"));
        return 1;
    }
    const std::string png =
        EncodePng(SideBySide(picture, Shown(picture, code, inks, image), image.scale));
    return WriteOutputText(output.Target(false), png, err);
}
