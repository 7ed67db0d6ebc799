/*
 * Applies the fit steps to a picture in place and records a sentence for the legend as it goes.
 * FitPicture leads from orientation through crop, turn and mirror to ResizeStep, so each step
 * works on the size the one before it left. ResizeStep takes its numbers from PlaceInBox and
 * scales, crops or pads only where they differ from the current size. TonePicture is a separate
 * call, which leaves room for blending in between. After a failure the picture may already carry
 * the earlier steps.
 */
#include "fit/FitPicture.h"

#include "fit/FitGeometry.h"
#include "fit/PixelMoves.h"
#include "fit/Resample.h"
#include "fit/Tone.h"

#include <cstdio>
#include <cstring>

namespace {

// "800 x 480"
std::string SizeText(unsigned width, unsigned height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// --resize's box as written: "800x480", "800x", "x480".
std::string BoxText(const FitOptions& fit) {
    return (fit.width ? std::to_string(fit.width) : "") + "x" +
           (fit.height ? std::to_string(fit.height) : "");
}

std::string Number(double value) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros: 1.0 prints as "1", 2.20 as "2.2".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string At(unsigned x, unsigned y) {
    return " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string Sized(const Picture& p) {
    return " (" + SizeText(p.width, p.height) + ")";
}

// The picture laid on a canvas of the placement's size at its offset, the rest fill.
Picture OnCanvas(const Picture& picture, const Placement& at, const std::uint8_t fill[4]) {
    Picture canvas;
    canvas.width = at.canvasWidth;
    canvas.height = at.canvasHeight;
    // Widened before multiplying, so that where size_t has 64 bits the byte count is not cut to
    // 32.
    canvas.rgba.resize(std::size_t{canvas.width} * canvas.height * 4);
    for (std::size_t i = 0; i < canvas.rgba.size(); i += 4)
        std::memcpy(&canvas.rgba[i], fill, 4);
    // Rows are copied whole and unchecked: the picture must already be cut to the kept size, which
    // PlaceInBox never makes larger than the canvas.
    for (unsigned y = 0; y < picture.height; ++y)
        std::memcpy(&canvas.rgba[(std::size_t{at.offsetY + y} * canvas.width + at.offsetX) * 4],
                    picture.Row(y), std::size_t{picture.width} * 4);
    return canvas;
}

bool ResizeStep(Picture& picture, const FitOptions& fit, const Rgb888* padColor,
                std::vector<std::string>& steps, std::string& error) {
    // Computed once from the incoming size, while the three tests below look at the picture as it
    // changes. With cover, 400 x 200 in 100 x 100 is resized to 200 x 100, then cut to 100 x 100
    // at (50, 0), and needs no canvas. With contain and --pad it becomes 100 x 50, laid at (0,
    // 25).
    const Placement at = PlaceInBox(picture.width, picture.height, fit);
    const std::string box = BoxText(fit);
    if (at.scaledWidth != picture.width || at.scaledHeight != picture.height) {
        // A separate target, so that picture is replaced only once resampling has succeeded.
        Picture resized;
        if (!Resample(picture, at.scaledWidth, at.scaledHeight, fit.filter, resized)) {
            error =
                "not enough memory to resize it to " + SizeText(at.scaledWidth, at.scaledHeight);
            return false;
        }
        picture = std::move(resized);
        steps.push_back("resized to " + SizeText(picture.width, picture.height) + " (--fit " +
                        std::string(FitWord(fit.mode)) + " in " + box + ", filter " +
                        std::string(FilterWord(fit.filter)) +
                        (fit.filter == ResizeFilter::Nearest ? ")" : ", in linear light)"));
    }
    if (at.keptWidth != picture.width || at.keptHeight != picture.height) {
        picture = Cropped(picture, {at.keptWidth, at.keptHeight, at.keptX, at.keptY});
        steps.push_back("cropped to the box, " + SizeText(at.keptWidth, at.keptHeight) +
                        At(at.keptX, at.keptY) + " (--gravity " +
                        std::string(GravityWord(fit.gravity)) + ")");
    }
    if (at.canvasWidth != picture.width || at.canvasHeight != picture.height) {
        std::uint8_t fill[4] = {0, 0, 0, 0};
        if (padColor) {
            fill[0] = padColor->r;
            fill[1] = padColor->g;
            fill[2] = padColor->b;
            fill[3] = 255;
        }
        picture = OnCanvas(picture, at, fill);
        steps.push_back("padded to " + SizeText(at.canvasWidth, at.canvasHeight) + ", the picture" +
                        At(at.offsetX, at.offsetY) + " (--gravity " +
                        std::string(GravityWord(fit.gravity)) + "), the rest " +
                        (padColor ? "--background" : "transparent"));
    }
    return true;
}

} // namespace

bool FitPicture(Picture& picture, unsigned orientation, const FitOptions& fit,
                const Rgb888* padColor, std::vector<std::string>& steps, std::string& error) {
    // EXIF orientation 1 means the rows are upright already, so it adds no sentence. Ignoring
    // another value is recorded, although no pixel moves.
    if (orientation != 1 && !fit.orientation)
        steps.push_back("EXIF orientation " + std::to_string(orientation) +
                        " ignored (--orientation ignore): the rows as stored");
    if (orientation != 1 && fit.orientation) {
        // Orientations 5 to 8 swap width and height, so the crop below is measured on the upright
        // picture.
        picture = Oriented(picture, orientation);
        steps.push_back("EXIF orientation " + std::to_string(orientation) +
                        " applied: " + OrientationWords(orientation) + Sized(picture));
    }
    if (fit.crop) {
        const CropBox& c = fit.cropBox;
        // Has to come before Cropped, which checks no bounds. The sums are made in 64 bits so that
        // they cannot wrap, whatever the box holds. A crop that ends exactly at the edge passes:
        // 90 + 10 in a width of 100.
        if (std::uint64_t{c.x} + c.width > picture.width ||
            std::uint64_t{c.y} + c.height > picture.height) {
            error = "the crop " + std::to_string(c.width) + "x" + std::to_string(c.height) + "+" +
                    std::to_string(c.x) + "+" + std::to_string(c.y) + " reaches past the " +
                    (orientation != 1 && fit.orientation ? "upright " : "") + "picture's " +
                    SizeText(picture.width, picture.height) + " pixels";
            return false;
        }
        picture = Cropped(picture, c);
        steps.push_back("cropped to " + SizeText(c.width, c.height) + At(c.x, c.y));
    }
    if (fit.rotate != 0) {
        // Degrees become quarter turns, 270 giving 3. The flip comes after this, so it mirrors the
        // picture as turned; the other order would give a different result for 90 and 270.
        picture = Rotated(picture, fit.rotate / 90);
        steps.push_back("turned " + std::to_string(fit.rotate) + " degrees clockwise" +
                        Sized(picture));
    }
    if (fit.flip != Flip::None) {
        picture = Flipped(picture, fit.flip);
        steps.push_back(fit.flip == Flip::Horizontal ? "mirrored left to right"
                                                     : "mirrored top to bottom");
    }
    return !fit.resize || ResizeStep(picture, fit, padColor, steps, error);
}

void TonePicture(Picture& picture, const FitOptions& fit, std::vector<std::string>& steps) {
    if (!fit.Tone())
        return;
    ApplyTone(picture, fit);
    std::string what;
    if (fit.gamma)
        what += "gamma " + Number(fit.gammaValue);
    // The std::string is needed here because two C strings cannot be joined with +.
    if (fit.brightnessContrast)
        what += (what.empty() ? "" : ", ") + std::string("brightness ") + Number(fit.brightness) +
                "%, contrast " + Number(fit.contrast) + "%";
    if (fit.saturation)
        what += (what.empty() ? "" : ", ") + std::string("saturation ") +
                Number(fit.saturationValue) + "%";
    steps.push_back("tone: " + what);
}
