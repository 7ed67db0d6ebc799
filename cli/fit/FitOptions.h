#pragma once

#include <string_view>

enum class FitMode { Contain, Cover, Stretch };
enum class Gravity { NorthWest, North, NorthEast, West, Center, East, SouthWest, South, SouthEast };
enum class ResizeFilter { Mitchell, CatmullRom, CubicBSpline, Triangle, Box, Nearest };
enum class Flip { None, Horizontal, Vertical };

// --fit's words, contain first (the default).
inline constexpr struct {
    std::string_view word;
    FitMode mode;
    std::string_view help;
} kFitWords[] = {
    {"contain", FitMode::Contain, "inside the box, the aspect ratio kept"},
    {"cover", FitMode::Cover,
     "fills the box, the aspect ratio kept, the rest cropped by --gravity"},
    {"stretch", FitMode::Stretch, "exactly the box"},
};

// --gravity's words, as ImageMagick names them.
inline constexpr struct {
    std::string_view word;
    Gravity gravity;
    int x, y; // 0: left or top, 1: centre, 2: right or bottom
} kGravityWords[] = {
    {"northwest", Gravity::NorthWest, 0, 0}, {"north", Gravity::North, 1, 0},
    {"northeast", Gravity::NorthEast, 2, 0}, {"west", Gravity::West, 0, 1},
    {"center", Gravity::Center, 1, 1},       {"east", Gravity::East, 2, 1},
    {"southwest", Gravity::SouthWest, 0, 2}, {"south", Gravity::South, 1, 2},
    {"southeast", Gravity::SouthEast, 2, 2},
};

// --filter's words, the default first.
inline constexpr struct {
    std::string_view word;
    ResizeFilter filter;
    std::string_view help;
} kFilterWords[] = {
    {"mitchell", ResizeFilter::Mitchell, "Mitchell-Netravali cubic (B = C = 1/3)"},
    {"catmull-rom", ResizeFilter::CatmullRom, "Catmull-Rom cubic (sharper)"},
    {"bspline", ResizeFilter::CubicBSpline, "cubic B-spline (softer)"},
    {"triangle", ResizeFilter::Triangle, "triangle (bilinear)"},
    {"box", ResizeFilter::Box, "box (the mean of the pixels covered)"},
    {"nearest", ResizeFilter::Nearest, "nearest: each pixel one source pixel, exactly"},
};

inline constexpr struct {
    std::string_view word;
    Flip flip;
} kFlipWords[] = {
    {"horizontal", Flip::Horizontal},
    {"vertical", Flip::Vertical},
};

// A rectangle of the picture: --crop WxH+X+Y.
struct CropBox {
    unsigned width = 0, height = 0, x = 0, y = 0;
};

// What makes a picture fit its panel, in the order the steps run: orientation, crop,
// rotate/flip, resize (with pad), then (after transparent pixels meet --background) tone.
struct FitOptions {
    bool orientation = true; // the EXIF orientation applied (--orientation ignore: false)
    bool crop = false;
    CropBox cropBox;
    unsigned rotate = 0; // clockwise: 0, 90, 180 or 270
    Flip flip = Flip::None;
    bool resize = false;
    unsigned width = 0, height = 0; // --resize's box; 0: from the other side, aspect kept
    FitMode mode = FitMode::Contain;
    Gravity gravity = Gravity::Center;
    bool pad = false, upscale = false;
    ResizeFilter filter = ResizeFilter::Mitchell;
    bool modeGiven = false, gravityGiven = false, filterGiven = false;
    bool gamma = false;
    double gammaValue = 1.0;
    bool brightnessContrast = false;
    double brightness = 0, contrast = 0; // percent, -100 to 100
    bool saturation = false;
    double saturationValue = 100; // percent, 0 to 1000

    bool Tone() const { return gamma || brightnessContrast || saturation; }
};

std::string_view FitWord(FitMode mode);
std::string_view GravityWord(Gravity gravity);
std::string_view FilterWord(ResizeFilter filter);
