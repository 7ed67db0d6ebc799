#pragma once

// CIELAB under D65 (2-degree observer) of an sRGB colour, and the CIEDE2000 colour difference
// (Sharma, Wu and Dalal 2005; kL = kC = kH = 1), as scikit-image's rgb2lab and
// deltaE_ciede2000 compute them.
struct Lab {
    double L, a, b;
};

// r, g, b from 0 to 255, fractions allowed (a dithered colour lies between 8-bit steps).
Lab LabOf(double r, double g, double b);

double Ciede2000(const Lab& one, const Lab& other);
