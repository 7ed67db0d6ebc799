/*
 * Turns a picture file, or the frames of a GIF, into pixels that a given format, panel or palette
 * can hold, and tells which options clash with a format of alpha only. Both readers load the
 * pixels, then hand each picture to one shared preparation that changes it in place: fit, size
 * check, transparency, tone, then alpha. The order matters, since each step works on what the one
 * before it left. Messages go to err as they arise, and the first failure ends the work with
 * false.
 */
#include "image/PictureForFormat.h"

#include "fit/FitPicture.h"
#include "messages/Messages.h"
#include "reading/Transparency.h"
#include "text/PrintableText.h"

namespace {

// A picture as read made ready for the format: fitted, its transparency kept, laid over the
// background or refused, toned, its alpha taken as --alpha-from says. warn: whether to warn of
// an opaque picture for an alpha-only format (once an animation). false after the message.
bool PrepareFor(const std::string& path, const PixelFormat& format, const InkOptions& inks,
                const ImageOptions& image, Picture& picture, unsigned orientation,
                std::vector<std::string>& steps, bool warn, std::FILE* err) {
    std::string error;
    if (!FitPicture(picture, orientation, image.fit,
                    image.background ? &image.backgroundColor : nullptr, steps, error)) {
        Report(err, PlaceMessage(PrintablePath(path), error));
        return false;
    }
    // The reader's limit is another one under --resize, and fitting can change the size, so the
    // result is measured here. The width is widened before the product: 65536 x 65536 counts as
    // 4294967296 pixels and does not wrap to 0 in 32 bits.
    if (std::uint64_t{picture.width} * picture.height > kMaxPicturePixels) {
        Report(err, PlaceMessage(PrintablePath(path),
                                 "still " + std::to_string(picture.width) + " x " +
                                     std::to_string(picture.height) +
                                     " pixels after --resize, over the limit (" +
                                     std::to_string(kMaxPicturePixels) + " pixels in all)"));
        return false;
    }
    // LVGL's palette is ARGB8888: its indexed pictures keep their transparent pixels.
    const bool indexed = !image.palette.empty() || image.colors != 0;
    // A given --background wins even over LVGL's palette: transparent pixels are then composed,
    // not kept.
    const bool lvglPalette = indexed && image.form->lvgl && !image.background;
    if (format.alpha == 0 && !lvglPalette && HasTransparency(picture)) {
        // Panels and palettes are refused first, with their own message: the advice further down
        // to take a format with alpha would not help them.
        if (!image.background && (inks.panel || !image.palette.empty() || image.colors != 0)) {
            Report(err, PlaceMessage(PrintablePath(path),
                                     std::string("has transparent pixels, which ") +
                                         (inks.panel ? "a panel's inks" : "a palette's colours") +
                                         " cannot show: give --background COLOUR to lay them "
                                         "over"));
            return false;
        }
        if (!image.background) {
            Report(err, PlaceMessage(PrintablePath(path),
                                     "has transparent pixels, which " + std::string(format.name) +
                                         " cannot show: give --background COLOUR to lay them "
                                         "over, or take a format with alpha (argb1555, "
                                         "argb4444)"));
            return false;
        }
        // Reached only with --background given. It comes before the tone step, so the background
        // is toned together with the picture.
        ComposeOnto(picture, image.backgroundColor);
    }
    TonePicture(picture, image.fit, steps);
    // After tone: the darkness of the picture as toned.
    if (format.AlphaOnly()) {
        if (image.alphaSource == AlphaSource::Darkness)
            AlphaFromDarkness(picture);
        else if (warn && !HasTransparency(picture))
            Report(err, WarningMessage(PrintablePath(path),
                                       "is opaque: as " + std::string(format.name) +
                                           " it is one solid block (--alpha-from darkness "
                                           "takes how dark each pixel is)"));
    }
    return true;
}

} // namespace

bool ReadPictureFor(const std::string& path, const PixelFormat& format, const InkOptions& inks,
                    const ImageOptions& image, Picture& picture, PictureFacts& facts,
                    std::FILE* err) {
    std::string error;
    // With --resize the file is read under a limit of its own, because the size that counts is the
    // one after fitting, which PrepareFor holds to kMaxPicturePixels.
    const std::uint64_t maxPixels = image.fit.resize ? kMaxResizedPicturePixels : kMaxPicturePixels;
    if (!ReadPictureFile(path, picture, facts, error, maxPixels)) {
        Report(err, error);
        return false;
    }
    if (!PrepareFor(path, format, inks, image, picture, facts.orientation, facts.steps, true, err))
        return false;
    if (facts.moreFrames)
        Report(err, WarningMessage(PrintablePath(path),
                                   "a GIF of several frames; only the first is converted"));
    return true;
}

bool ReadFramesFor(const std::string& path, const PixelFormat& format, const InkOptions& inks,
                   const ImageOptions& image, GifAnimation& animation, PictureFacts& facts,
                   std::FILE* err) {
    std::string error;
    if (!ReadPictureFrames(path, animation, facts, error)) {
        Report(err, error);
        return false;
    }
    // Frames are changed in place, so a failure part way leaves the earlier ones already prepared:
    // animation is not to be used after false. Only frame 0 may warn of an opaque picture, or the
    // same warning could come once a frame.
    for (std::size_t i = 0; i < animation.frames.size(); ++i) {
        std::vector<std::string> steps; // every frame takes the same steps: the first's tell
        if (!PrepareFor(path, format, inks, image, animation.frames[i], facts.orientation,
                        i == 0 ? facts.steps : steps, i == 0, err))
            return false;
    }
    return true;
}

// The first clash found is the one reported. The --alpha-from check stands before the panel's
// exemption, so --panel does not excuse --alpha-from with a format that is not alpha only.
std::string AlphaOnlyError(const PixelFormat& format, const InkOptions& inks,
                           const ImageOptions& image) {
    const std::string name(format.name);
    const bool indexed = !image.palette.empty() || image.colors != 0;
    if (!format.AlphaOnly()) {
        if (!image.alphaSourceGiven)
            return "";
        std::string names;
        for (const PixelFormat& f : kPixelFormats)
            if (f.AlphaOnly())
                names += (names.empty() ? "" : ", ") + std::string(f.name);
        return "--alpha-from goes with the formats of alpha only (" + names + ")";
    }
    if (inks.panel)
        return ""; // a panel's codes take no format
    // With both options set, --palette is the one named.
    if (indexed)
        return std::string(image.palette.empty() ? "--colors" : "--palette") +
               " writes a palette of colours, and " + name + " holds alpha only";
    if (image.dither != Dither::None)
        return "--dither spreads the error of colours, and " + name + " holds alpha only";
    return "";
}
