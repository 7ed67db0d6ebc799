#include "image/ImageLegend.h"

#include "color/ColorText.h"
#include "color/PixelLegend.h"
#include "header/HeaderLegend.h"
#include "inks/InkLegend.h"

namespace {

std::string DitherLine(Dither dither) {
    for (const auto& w : kDitherWords)
        if (w.dither == dither)
            return "Dithering: " + std::string(w.help) + ".";
    return {};
}

std::string PictureLine(const LegendPicture& p) {
    return p.name + ": " + CommentSafe(p.source) + ", " + std::to_string(p.picture->width) + " x " +
           std::to_string(p.picture->height) + " pixels (" + p.facts.kind +
           (p.facts.moreFrames ? ", its first frame" : "") + ").";
}

} // namespace

std::vector<std::string> ImageLegend(const CodeOptions& code, const ImageOptions& image,
                                     const std::vector<LegendPicture>& pictures,
                                     const std::string& lvglFormat) {
    const PixelFormat& f = *code.format;
    const std::string what = pictures.size() == 1 ? "Picture" : "Pictures";
    std::vector<std::string> lines;
    if (image.panel)
        lines.push_back(what + " for " + std::string(image.panel->name) + " e-paper panels (" +
                        std::string(image.panel->title) + "), made by tintora-cli.");
    else
        lines.push_back(what + " for " + std::string(f.name) + " displays, made by tintora-cli.");
    bool sixteenBit = false;
    for (const LegendPicture& p : pictures) {
        lines.push_back(PictureLine(p));
        sixteenBit = sixteenBit || p.facts.sixteenBit;
    }
    if (image.panel) {
        const std::vector<std::string> panel =
            InkLegend(*image.panel, image.match, image.measuredInks, true);
        lines.insert(lines.end(), panel.begin(), panel.end());
    } else {
        std::vector<std::string> pixel = PixelLegend(f, code.pixel, "picture");
        if (PixelStorage::Packs(f))
            pixel.pop_back(); // one value a byte it is not: the storage lines say how they pack
        lines.insert(lines.end(), pixel.begin(), pixel.end());
    }
    for (const LegendPicture& p : pictures)
        for (const std::string& storage : p.storage)
            lines.push_back("Storage of " + storage);
    if (!lvglFormat.empty())
        lines.push_back("LVGL colour format: " + lvglFormat + ".");
    lines.push_back(image.panel && image.dither == Dither::None ? "Dithering: none."
                                                                : DitherLine(image.dither));
    if (image.dither != Dither::None)
        lines.push_back(image.panel ? "With dithering the error of each pixel's ink, against the "
                                      "colour it is matched by, spreads to its neighbours."
                                    : "With dithering the colours go to the nearest level the "
                                      "display shows; the rule scales alpha only.");
    if (image.background)
        lines.push_back("Transparent pixels: laid over " + HexColor(image.backgroundColor) +
                        " (--background), (v * a + bg * (255 - a)) / 255 rounded.");
    if (sixteenBit)
        lines.push_back("16-bit channels: the high byte kept (v >> 8).");
    return lines;
}
