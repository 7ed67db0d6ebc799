/*
 * Changes the tone of a picture in place. Gamma, brightness and contrast depend on one byte alone,
 * so they are worked out once for the 256 byte values and looked up for each pixel. Saturation
 * mixes the three channels, so it runs per pixel on the looked-up values, before they are rounded
 * back to bytes.
 */
#include "fit/Tone.h"

#include <algorithm>
#include <cmath>

namespace {

double ToneCurve(double v, const FitOptions& fit) {
    if (fit.gamma)
        v = std::pow(v, 1.0 / fit.gammaValue);
    if (fit.brightnessContrast) {
        const double pi = std::acos(-1.0);
        // Contrast 0 gives slope tan(pi / 4) = 1, which leaves the intercept at brightness / 100:
        // brightness 20 then adds 0.2.
        const double slope = std::max(0.0, std::tan(pi * (fit.contrast / 100.0 + 1.0) / 4.0));
        const double intercept =
            fit.brightness / 100.0 + (100.0 - fit.brightness) / 200.0 * (1.0 - slope);
        v = slope * v + intercept;
    }
    return v;
}

std::uint8_t Level(double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

} // namespace

void ApplyTone(Picture& picture, const FitOptions& fit) {
    double curve[256];
    for (int i = 0; i < 256; ++i)
        curve[i] = ToneCurve(i / 255.0, fit);
    const double s = fit.saturation ? fit.saturationValue / 100.0 : 1.0;
    for (std::size_t at = 0; at < picture.rgba.size(); at += 4) {
        std::uint8_t* p = &picture.rgba[at];
        // The curve's values clamped first, as each ImageMagick operator stores its result.
        double c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = std::clamp(curve[p[k]], 0.0, 1.0);
        if (fit.saturation) {
            const double lightness =
                (std::max({c[0], c[1], c[2]}) + std::min({c[0], c[1], c[2]})) / 2.0;
            for (double& v : c)
                v = lightness + s * (v - lightness);
        }
        for (int k = 0; k < 3; ++k)
            p[k] = Level(c[k]);
    }
}
