#include "preview/PreviewCommand.h"

#include "fit/FitGeometry.h"
#include "image/PictureForFormat.h"
#include "preview/PalettePreview.h"
#include "preview/PicturePreview.h"
#include "reading/PictureReader.h"
#include "support/Messages.h"
#include "support/PrintableText.h"

std::string PreviewOptionsError(const CodeOptions& code, const InkOptions& inks,
                                const ImageOptions& image) {
    const std::string fit = FitOptionsError(image.fit);
    if (!fit.empty())
        return fit;
    const std::string alphaOnly = AlphaOnlyError(*code.format, inks, image);
    return alphaOnly.empty() ? InkOptionsError(inks, code, PaletteMatch::NotTaken) : alphaOnly;
}

int RunPreview(const std::string& input, const CodeOptions& code, const InkOptions& inks,
               const ImageOptions& image, const OutputOptions& output, std::FILE* err) {
    if (IsPictureFile(input))
        return RunPicturePreview(input, code, inks, image, output, err);
    const FitOptions& fit = image.fit;
    if (image.scale != 1 || image.dither != Dither::None || image.background || !fit.orientation ||
        fit.crop || fit.rotate != 0 || fit.flip != Flip::None || fit.resize || fit.Tone()) {
        Report(err, ProgramMessage("--scale, --dither, --background and the steps that fit a "
                                   "picture go with a picture, and " +
                                   PrintablePath(input) + " is none"));
        return 2;
    }
    const std::string format = ColorFormatError(code, "preview of a palette");
    if (!format.empty()) {
        Report(err, ProgramMessage(format));
        return 2;
    }
    return RunPalettePreview(input, code, inks, output, err);
}
