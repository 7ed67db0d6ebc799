/*
 * Converts sRGB colours to CIELAB and measures how different two such colours look by CIEDE2000. A
 * colour passes through the sRGB curve, a matrix to XYZ relative to the white, and a cube-root
 * curve to L, a and b. The difference then compares lightness, chroma and hue, each divided by a
 * weight that depends on the pair's means. Everything is pure double arithmetic without shared
 * state.
 */
#include "inks/Ciede2000.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// cos and sin of 30, 6 and 63 degrees.
constexpr double kCos30 = 0.86602540378443864676, kSin30 = 0.5;
constexpr double kCos6 = 0.99452189536827333692, kSin6 = 0.10452846326765347140;
constexpr double kCos63 = 0.45399049973954679156, kSin63 = 0.89100652418836786236;

// Undoes the sRGB curve: the straight part covers channels up to 10 (10 / 255 = 0.039), the power
// those from 11 (0.043). Fractions in between fall on either side of 0.04045.
double Linear(double channel) {
    const double c = channel / 255.0;
    return c > 0.04045 ? std::pow((c + 0.055) / 1.055, 2.4) : c / 12.92;
}

// The line near zero avoids the cube root's endless slope there. At t = 0 it gives 16 / 116, which
// makes L exactly the 0 of black, up to rounding.
double LabF(double t) {
    return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0;
}

double Degrees(double radians) {
    return radians * 180.0 / kPi;
}

double Radians(double degrees) {
    return degrees * kPi / 180.0;
}

// The hue angle in degrees, 0 to 360; 0 for a grey.
double Hue(double b, double a) {
    if (a == 0 && b == 0)
        return 0;
    const double h = Degrees(std::atan2(b, a));
    // atan2 gives -180 to 180, so -90 becomes 270.
    return h < 0 ? h + 360.0 : h;
}

double Pow7(double x) {
    const double x2 = x * x, x3 = x2 * x;
    return x3 * x3 * x;
}

} // namespace

Lab LabOf(double r, double g, double b) {
    const double lr = Linear(r), lg = Linear(g), lb = Linear(b);
    // sRGB's matrix and the D65 white, as scikit-image has them.
    const double x = (0.412453 * lr + 0.357580 * lg + 0.180423 * lb) / 0.95047;
    const double y = 0.212671 * lr + 0.715160 * lg + 0.072169 * lb;
    const double z = (0.019334 * lr + 0.119193 * lg + 0.950227 * lb) / 1.08883;
    const double fx = LabF(x), fy = LabF(y), fz = LabF(z);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double Ciede2000(const Lab& one, const Lab& other) {
    const double c1 = std::sqrt(one.a * one.a + one.b * one.b);
    const double c2 = std::sqrt(other.a * other.a + other.b * other.b);
    const double cMean7 = Pow7((c1 + c2) / 2.0);
    // Stretches a for dull colours: the factor 1 + g is 1.5 at mean chroma 0 and falls towards 1
    // as chroma grows.
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + 6103515625.0))); // 25^7
    const double a1 = one.a * (1.0 + g), a2 = other.a * (1.0 + g);
    const double cp1 = std::sqrt(a1 * a1 + one.b * one.b);
    const double cp2 = std::sqrt(a2 * a2 + other.b * other.b);
    const double h1 = Hue(one.b, a1), h2 = Hue(other.b, a2);

    const double dL = other.L - one.L;
    const double dC = cp2 - cp1;
    double dh = 0;
    // A grey has no hue, so its hue difference stays 0. Otherwise the short way round is taken:
    // from 350 to 10 is -340, which becomes 20.
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2.0));

    const double lMean = (one.L + other.L) / 2.0;
    const double cpMean = (cp1 + cp2) / 2.0;
    // The mean also goes the short way round: 340 and 10 sum to 350, become 710 and give 355. With
    // a grey the sum is left unhalved, as the grey's hue is 0 and the sum is already the other
    // colour's hue.
    double hMean = h1 + h2;
    if (cp1 * cp2 != 0) {
        if (std::fabs(h1 - h2) > 180)
            hMean += hMean < 360 ? 360 : -360;
        hMean /= 2.0;
    }
    // The four cosines of T from one sine and cosine of the mean hue: the difference is
    // computed for every ink of every pixel.
    const double cos1 = std::cos(Radians(hMean)), sin1 = std::sin(Radians(hMean));
    const double cos2 = 2 * cos1 * cos1 - 1, sin2 = 2 * sin1 * cos1;
    const double cos3 = cos1 * (2 * cos2 - 1), sin3 = sin1 * (2 * cos2 + 1);
    const double cos4 = 2 * cos2 * cos2 - 1, sin4 = 2 * sin2 * cos2;
    // The addition formulas give cos(h - 30), cos(3h + 6) and cos(4h - 63) without further calls.
    const double t = 1.0 - 0.17 * (cos1 * kCos30 + sin1 * kSin30) + 0.24 * cos2 +
                     0.32 * (cos3 * kCos6 - sin3 * kSin6) - 0.20 * (cos4 * kCos63 + sin4 * kSin63);
    // A bell around hue 275, the blues, where rt ties chroma and hue differences together; far
    // from it rt fades to almost 0.
    const double over = (hMean - 275.0) / 25.0;
    const double dTheta = 30.0 * std::exp(-over * over);
    const double cpMean7 = Pow7(cpMean);
    const double rc = 2.0 * std::sqrt(cpMean7 / (cpMean7 + 6103515625.0));
    const double l50 = (lMean - 50.0) * (lMean - 50.0);
    const double sl = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sc = 1.0 + 0.045 * cpMean;
    const double sh = 1.0 + 0.015 * cpMean * t;
    const double rt = -std::sin(Radians(2.0 * dTheta)) * rc;
    const double l = dL / sl, c = dC / sc, h = dH / sh;
    // The term with rt can be negative, and rounding could push a tiny sum below 0, whose root
    // would be NaN.
    return std::sqrt(std::max(l * l + c * c + h * h + rt * c * h, 0.0));
}
