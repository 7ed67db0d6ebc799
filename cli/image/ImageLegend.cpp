/*
 * Builds the explanatory lines for an image file's opening comment, as plain strings with no
 * comment marks. ImageLegend is the single entry; it reads the options and the LegendPicture
 * records and changes neither. Raw output takes its own short path through RawLines. Otherwise the
 * lines run from the general to the particular: a headline, the pictures, what a stored value
 * means, the storage, then notes on compression, dithering and transparency. The helpers each
 * return text for one topic, and the order in which ImageLegend appends it is the order the reader
 * sees.
 */
#include "image/ImageLegend.h"

#include "color/ColorText.h"
#include "color/PixelLegend.h"
#include "files/InputFile.h"
#include "inks/InkLegend.h"
#include "names/CommentSafe.h"

namespace {

// Looks the rule up in the shared option table, so the legend uses that table's wording. A value
// with no entry there falls through to an empty string.
std::string DitherLine(Dither dither) {
    for (const auto& w : kDitherWords)
        if (w.dither == dither)
            return "Dithering: " + std::string(w.help) + ".";
    return {};
}

// Reads the size through p.picture, which must therefore be set, also for raw files.
std::string PictureLine(const LegendPicture& p) {
    // A count of 0 frames marks a still picture and adds nothing. The frame number is zero-based
    // in the record and one-based in the text: frame 0 of 3 with a delay of 70 gives ", frame 1 of
    // 3, 70 ms".
    const std::string frame = p.frames == 0 ? ""
                                            : ", frame " + std::to_string(p.frame + 1) + " of " +
                                                  std::to_string(p.frames) + ", " +
                                                  std::to_string(p.delayMs) + " ms";
    // The source name comes from the user's file system and ends up inside a comment, hence
    // CommentSafe; the array's name goes in as it is.
    return p.name + ": " + CommentSafe(p.source) + ", " + std::to_string(p.picture->width) + " x " +
           std::to_string(p.picture->height) + " pixels (" + p.facts.kind +
           (p.facts.moreFrames ? ", its first frame" : "") + frame + ").";
}

// The steps that made the picture fit, from its size as stored.
std::string StepsLine(const LegendPicture& p) {
    // Starts from the stored size because PictureLine gives the size after the steps; the two
    // together show what the steps changed.
    std::string line = p.name + ": from " + std::to_string(p.facts.sourceWidth) + " x " +
                       std::to_string(p.facts.sourceHeight) + " pixels as stored";
    for (const std::string& step : p.facts.steps)
        line += "; " + step;
    return line + ".";
}

// An indexed picture: where its palette comes from, what its values mean, how a pixel found
// its index.
std::vector<std::string> IndexLines(const CodeOptions& code, InkMatch match,
                                    const ImageOptions& image,
                                    const std::vector<LegendPicture>& pictures) {
    std::vector<std::string> lines;
    for (const LegendPicture& p : pictures) {
        // The two counts can differ: p.colors is what the palette holds, image.colors what was
        // asked for. A picture with 5 colours under --colors 16 reads "5 colours chosen for the
        // picture (--colors 16)". A given palette file takes precedence in the wording.
        const std::string colors =
            std::to_string(p.colors) + " colours " +
            (image.palette.empty()
                 ? "chosen for the picture (--colors " + std::to_string(image.colors) + ")"
                 : "of " + CommentSafe(FileNameOf(image.palette)));
        // With LVGL the palette and the indices share one map, so one name covers both; otherwise
        // the palette is an array of its own, named with _PALETTE.
        lines.push_back(image.form->lvgl
                            ? p.name + ": " + colors + " as its palette, then an index a pixel."
                            : p.name + "_PALETTE: " + colors + "; " + p.name +
                                  " holds an index into them a pixel.");
        // p.colors leaves the transparent entry out, and so is also that entry's index: 15 colours
        // use indices 0 to 14, and transparent pixels take 15.
        if (p.transparentEntry)
            lines.push_back(p.name + ": its pixels of alpha under 128 take index " +
                            std::to_string(p.colors) +
                            ", one more palette entry, transparent (ARGB8888 0x00000000); the "
                            "others the nearest colour, chosen among them, opaque.");
    }
    if (!image.form->lvgl) { // LVGL's palette is ARGB8888 whatever the format
        // The pixel format describes the palette's entries here, since the pixels themselves are
        // indices.
        std::vector<std::string> pixel = PixelLegend(*code.format, code.pixel, "palette");
        lines.insert(lines.end(), pixel.begin(), pixel.end());
    }
    for (const auto& w : kInkMatchWords)
        if (w.match == match)
            lines.push_back("Each pixel takes the index of the palette colour nearest it by " +
                            std::string(w.help) + "; of equally near colours, the first.");
    return lines;
}

// --raw: each picture's file as it is, and what LVGL needs to draw it.
std::vector<std::string> RawLines(const std::string& what,
                                  const std::vector<LegendPicture>& pictures) {
    std::vector<std::string> lines = {what + " as their files' own bytes for LVGL 9's decoders, "
                                             "made by tintora-cli."};
    // Two passes over the pictures, so that the list of names and sizes stays together before the
    // longer storage and decoder notes.
    for (const LegendPicture& p : pictures) {
        lines.push_back(PictureLine(p));
        // EXIF orientation 1 means the stored rows are already upright, so only other values need
        // the warning.
        if (p.facts.orientation != 1)
            lines.push_back(p.name + ": as stored; LVGL's decoders do not turn a picture by its "
                                     "EXIF orientation.");
    }
    for (const LegendPicture& p : pictures) {
        for (const std::string& storage : p.storage)
            lines.push_back("Storage of " + storage);
        const std::string kind = p.facts.kind;
        // The last branch takes every kind that is neither PNG nor JPEG and describes it as a GIF;
        // another raw kind would need its own case before it.
        lines.push_back(p.name + ": LVGL colour format " + p.lvglFormat + ", " +
                        (kind == "PNG" ? "drawn with LV_USE_LODEPNG or LV_USE_LIBPNG enabled."
                         : kind == "JPEG"
                             ? "drawn with LV_USE_TJPGD or LV_USE_LIBJPEG_TURBO enabled; the JPEG "
                               "decoder reads the size from the descriptor, which holds the "
                               "picture's."
                             : "for LVGL's lv_gif widget (LV_USE_GIF): lv_gif_set_src(gif, &" +
                                   p.name + "); lv_image draws no GIF."));
    }
    return lines;
}

// LVGL's lv_animimg: one duration for a round of every frame, each frame shown as long.
std::vector<std::string> AnimimgLines(const std::vector<LegendPicture>& pictures) {
    std::vector<std::string> lines = {
        "LVGL: lv_animimg_set_src(img, NAME_FRAMES, NAME_FRAME_COUNT) takes the frames' "
        "descriptors; lv_animimg takes one duration for a round of them all and shows every "
        "frame for the same share of it, not each for its own delay: "
        "lv_animimg_set_duration(img, NAME_DURATION_MS), the delays' sum, makes a round as "
        "long as the GIF's."};
    // Finds each animation by its first frame and treats the p.frames entries from there as its
    // frames, so they must stand next to each other in the list. Stills, later frames and a run
    // that would pass the end of the list are skipped, which gives at most one line for each
    // animation.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const LegendPicture& p = pictures[i];
        if (p.frames == 0 || p.frame != 0 || i + p.frames > pictures.size())
            continue;
        // The sum is left undivided in the text, so nothing is lost to rounding: delays of 50, 100
        // and 90 ms give "240 / 3 ms". Equal delays add no line, as the average is then each
        // frame's own delay.
        std::uint64_t total = 0;
        bool differ = false;
        for (std::size_t k = i; k < i + p.frames; ++k) {
            total += pictures[k].delayMs;
            differ = differ || pictures[k].delayMs != p.delayMs;
        }
        if (differ)
            lines.push_back(p.animation + ": its delays differ; in lv_animimg each of its " +
                            std::to_string(p.frames) + " frames shows for " +
                            std::to_string(total) + " / " + std::to_string(p.frames) +
                            " ms, their average.");
    }
    return lines;
}

} // namespace

std::vector<std::string> ImageLegend(const CodeOptions& code, const InkOptions& inks,
                                     const ImageOptions& image,
                                     const std::vector<LegendPicture>& pictures) {
    // Either a palette file or a number of colours makes the output indexed.
    const bool indexed = !image.palette.empty() || image.colors != 0;
    const PixelFormat& f = *code.format;
    const std::string what = pictures.size() == 1 ? "Picture" : "Pictures";
    std::vector<std::string> lines;
    if (image.raw)
        return RawLines(what, pictures);
    // A panel is tested before indexed output, here and again where the values are explained
    // below. Keep both chains in the same order, or the headline and the explanation would speak
    // of different formats.
    if (inks.panel)
        lines.push_back(what + " for " + std::string(inks.panel->name) + " e-paper panels (" +
                        std::string(inks.panel->title) + "), made by tintora-cli.");
    else if (indexed && image.form->lvgl) // LVGL's palette is ARGB8888 whatever --format says
        lines.push_back(what + " as indices into palettes of ARGB8888 colours (LVGL's I1, I2, I4 "
                               "and I8), made by tintora-cli.");
    else if (indexed)
        lines.push_back(what + " as indices into palettes of " + std::string(f.name) +
                        " colours, made by tintora-cli.");
    else
        lines.push_back(what + " for " + std::string(f.name) + " displays, made by tintora-cli.");
    // Gathered over all the pictures, so that the general notes further down appear once if even
    // one picture needs them.
    bool sixteenBit = false, steps = false;
    for (const LegendPicture& p : pictures) {
        lines.push_back(PictureLine(p));
        if (!p.facts.steps.empty())
            lines.push_back(StepsLine(p));
        sixteenBit = sixteenBit || p.facts.sixteenBit;
        steps = steps || !p.facts.steps.empty();
    }
    if (image.frames == Frames::All)
        lines.push_back("Frames (--frames all): each the GIF's whole screen as a viewer shows it "
                        "(as ImageMagick's -coalesce composes it: disposal, transparency, "
                        "offsets), mapped and dithered on its own; NAME_FRAME_COUNT is their "
                        "number, NAME_DELAYS_MS each one's delay in milliseconds (the GIF's "
                        "hundredths of a second x 10; 0 where it gives none).");
    if (image.frames == Frames::All && image.form->lvgl) {
        const std::vector<std::string> animimg = AnimimgLines(pictures);
        lines.insert(lines.end(), animimg.begin(), animimg.end());
    }
    if (steps)
        lines.push_back("The steps run in this order: orientation, crop, rotate/flip, resize, "
                        "background, tone, dithering, packing.");
    if (inks.panel) {
        const std::vector<std::string> panel =
            InkLegend(*inks.panel, inks.match, inks.measured, true);
        lines.insert(lines.end(), panel.begin(), panel.end());
    } else if (indexed) {
        const std::vector<std::string> index = IndexLines(code, inks.match, image, pictures);
        lines.insert(lines.end(), index.begin(), index.end());
    } else {
        std::vector<std::string> pixel = PixelLegend(f, code.pixel, "picture");
        // Relies on PixelLegend putting its one-value-a-byte sentence last; a line added after it
        // there would be dropped in its place.
        if (PixelStorage::Packs(f))
            pixel.pop_back(); // one value a byte it is not: the storage lines say how they pack
        if (f.AlphaOnly())
            for (const auto& w : kAlphaSourceWords)
                if (w.source == image.alphaSource)
                    pixel.push_back("Alpha alone (--alpha-from " + std::string(w.word) +
                                    "): " + std::string(w.help) +
                                    "; the display tints it with a colour of its own.");
        lines.insert(lines.end(), pixel.begin(), pixel.end());
    }
    for (const LegendPicture& p : pictures)
        for (const std::string& storage : p.storage)
            lines.push_back("Storage of " + storage);
    // A format shared by all the pictures gets one line; as soon as one differs, each picture gets
    // its own.
    bool oneLvglFormat = true;
    for (const LegendPicture& p : pictures)
        oneLvglFormat = oneLvglFormat && p.lvglFormat == pictures.front().lvglFormat;
    // Reads front(), so the list must hold at least one picture. A shared empty name, as without
    // an LVGL format, adds no line.
    if (oneLvglFormat && !pictures.front().lvglFormat.empty())
        lines.push_back("LVGL colour format: " + pictures.front().lvglFormat + ".");
    for (const LegendPicture& p : pictures)
        if (!oneLvglFormat)
            lines.push_back("LVGL colour format of " + p.name + ": " + p.lvglFormat + ".");
    if (image.compress != LvglCompression::None) {
        for (const auto& w : kLvglCompressionWords)
            if (w.method == image.compress)
                lines.push_back(
                    "Compressed (--compress " + std::string(w.word) +
                    "): the map is LVGL's compressed layout, 12 bytes (method " +
                    std::to_string(w.number) +
                    ", size compressed, size raw, 32 bits each, little-endian) before the data, " +
                    (image.compress == LvglCompression::Rle
                         ? "LVGL's RLE in blocks of a pixel's bytes (2 for RGB565A8)"
                         : "an LZ4 block") +
                    "; the flags say LV_IMAGE_FLAGS_COMPRESSED.");
        // Adding half the divisor rounds the percentage to the nearest whole: 456 bytes from 1000
        // give (45600 + 500) / 1000 = 46. A raw size of 0 divides by 1 instead.
        for (const LegendPicture& p : pictures)
            lines.push_back(p.name + ": " + std::to_string(p.rawBytes) + " bytes raw, " +
                            std::to_string(p.compressedBytes) + " compressed with its header (" +
                            std::to_string((p.compressedBytes * 100 + p.rawBytes / 2) /
                                           (p.rawBytes ? p.rawBytes : 1)) +
                            "%).");
        lines.push_back("LVGL decodes compressed images only with LV_BIN_DECODER_RAM_LOAD "
                        "enabled in lv_conf.h (off by default: without it they do not show), "
                        "and LV_USE_RLE or LV_USE_LZ4_INTERNAL for the method; the picture is "
                        "decompressed into RAM when drawn.");
    }
    // The palette has its full length however few colours are used: 5 colours stored as I4 still
    // take 16 entries, 64 bytes, before the first index.
    if (indexed && image.form->lvgl)
        lines.push_back("LVGL's indexed map: the palette first, 2^bits ARGB8888 entries (bytes "
                        "blue, green, red, alpha 255; the unused ones 0), then the indices.");
    // Inks and palettes get a fixed "none"; a plain format takes the table's wording even for
    // Dither::None.
    lines.push_back((inks.panel || indexed) && image.dither == Dither::None
                        ? "Dithering: none."
                        : DitherLine(image.dither));
    if (image.dither != Dither::None)
        lines.push_back(inks.panel || indexed
                            ? "With dithering the error of each pixel's ink or palette colour, "
                              "against the colour it is matched by, spreads to its neighbours."
                            : "With dithering the colours go to the nearest level the "
                              "display shows; the rule scales alpha only.");
    // For example, v = 200 with a = 128 over bg = 255 is (25600 + 32385) / 255, which rounds to
    // 227.
    if (image.background)
        lines.push_back("Transparent pixels: laid over " + HexColor(image.backgroundColor) +
                        " (--background), (v * a + bg * (255 - a)) / 255 rounded.");
    // The low byte is cut off, not rounded: 0x12FF becomes 0x12.
    if (sixteenBit)
        lines.push_back("16-bit channels: the high byte kept (v >> 8).");
    return lines;
}
