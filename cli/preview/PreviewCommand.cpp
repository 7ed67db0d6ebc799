/*
 * Decides whether the input is a font, a picture or a palette, and hands it to the matching
 * preview. Two checks return usage errors as text, one for options that clash among themselves and
 * one for options that clash with the kind of input. RunPreview still has to refuse picture
 * options for a palette itself, because the input check tells only fonts from the rest.
 */
#include "preview/PreviewCommand.h"

#include "fit/FitGeometry.h"
#include "fontfiles/FontKinds.h"
#include "image/PictureForFormat.h"
#include "messages/Messages.h"
#include "preview/FontPreview.h"
#include "preview/PalettePreview.h"
#include "preview/PicturePreview.h"
#include "reading/PictureReader.h"
#include "text/PrintableText.h"

std::string PreviewOptionsError(const CodeOptions& code, const InkOptions& inks,
                                const ImageOptions& image) {
    // The first error found is returned, in the order fit, alpha-only, inks, so only one is
    // reported at a time.
    const std::string fit = FitOptionsError(image.fit);
    if (!fit.empty())
        return fit;
    const std::string alphaOnly = AlphaOnlyError(*code.format, inks, image);
    return alphaOnly.empty() ? InkOptionsError(inks, code, PaletteMatch::NotTaken) : alphaOnly;
}

namespace {

// Options count as given when they differ from their defaults, so --bpp with its default value
// passes unnoticed.
bool FontOptionsGiven(const FontOptions& font, const std::string& as) {
    return font.size != 0 || font.bpp != FontOptions().bpp || !font.ranges.empty() ||
           !font.symbols.empty() || !font.text.empty() || font.face != 0 || !as.empty();
}

// --scale is left out because fonts take it too. Orientation is on by default, so it is turning it
// off that counts.
bool PictureOptionsGiven(const CodeOptions& code, const InkOptions& inks,
                         const ImageOptions& image) {
    const FitOptions& fit = image.fit;
    return code.formatGiven || code.pixel.swap || code.pixel.bgr || inks.panel ||
           image.dither != Dither::None || image.background || image.alphaSourceGiven ||
           !fit.orientation || fit.crop || fit.rotate != 0 || fit.flip != Flip::None ||
           fit.resize || fit.Tone();
}

} // namespace

std::string PreviewInputsError(const std::vector<std::string>& inputs, const CodeOptions& code,
                               const InkOptions& inks, const ImageOptions& image,
                               const FontOptions& font, const std::string& as) {
    // Only the first input decides the kind, and the list must not be empty.
    if (!IsFontFile(inputs[0])) {
        if (inputs.size() > 1)
            return "preview: one PALETTE only";
        if (FontOptionsGiven(font, as))
            return "--size, --bpp, --as, --range, --symbols, --text and --face go with a font, "
                   "and " +
                   PrintablePath(inputs[0]) + " is none";
        return {};
    }
    // Checked before the font's own options, so a stray picture option is reported ahead of, say,
    // a missing text.
    if (PictureOptionsGiven(code, inks, image))
        return "a font takes the font's options and --scale, not a picture's or a palette's";
    return FontPreviewOptionsError(inputs, font);
}

int RunPreview(const std::vector<std::string>& inputs, const CodeOptions& code,
               const InkOptions& inks, const ImageOptions& image, const FontOptions& font,
               const OutputOptions& output, std::FILE* err) {
    // 0 leaves the enlargement to the font preview; image.scale has a value even when --scale was
    // not given, so it can't serve as that signal.
    if (IsFontFile(inputs[0]))
        return RunFontPreview(inputs, font, image.scaleGiven ? image.scale : 0, output, err);
    const std::string& input = inputs[0];
    if (IsPictureFile(input))
        return RunPicturePreview(input, code, inks, image, output, err);
    const FitOptions& fit = image.fit;
    // Whatever is neither font nor picture is treated as a palette from here on. The scale is
    // compared by value, so an explicit --scale 1 is accepted.
    if (image.scale != 1 || image.dither != Dither::None || image.background || !fit.orientation ||
        fit.crop || fit.rotate != 0 || fit.flip != Flip::None || fit.resize || fit.Tone()) {
        Report(err, ProgramMessage("--scale, --dither, --background and the steps that fit a "
                                   "picture go with a picture, and " +
                                   PrintablePath(input) + " is none"));
        return 2;
    }
    // Asked only once the input is known to be a palette; fonts and pictures have returned by now.
    const std::string format = ColorFormatError(code, "preview of a palette");
    if (!format.empty()) {
        Report(err, ProgramMessage(format));
        return 2;
    }
    return RunPalettePreview(input, code, inks, output, err);
}
