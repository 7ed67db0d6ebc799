#include "image/PictureForFormat.h"

#include "reading/Transparency.h"
#include "support/Messages.h"
#include "support/PrintableText.h"

bool ReadPictureFor(const std::string& path, const PixelFormat& format, const ImageOptions& image,
                    Picture& picture, PictureFacts& facts, std::FILE* err) {
    std::string error;
    if (!ReadPictureFile(path, picture, facts, error)) {
        Report(err, error);
        return false;
    }
    if (format.alpha == 0 && HasTransparency(picture)) {
        if (!image.background && (image.panel || !image.palette.empty() || image.colors != 0)) {
            Report(err, PlaceMessage(PrintableText(path),
                                     std::string("has transparent pixels, which ") +
                                         (image.panel ? "a panel's inks" : "a palette's colours") +
                                         " cannot show: give --background COLOUR to lay them "
                                         "over"));
            return false;
        }
        if (!image.background) {
            Report(err, PlaceMessage(PrintableText(path),
                                     "has transparent pixels, which " + std::string(format.name) +
                                         " cannot show: give --background COLOUR to lay them "
                                         "over, or take a format with alpha (argb1555, "
                                         "argb4444)"));
            return false;
        }
        ComposeOnto(picture, image.backgroundColor);
    }
    if (facts.moreFrames)
        Report(err, WarningMessage(PrintableText(path),
                                   "a GIF of several frames; only the first is converted"));
    return true;
}
