/*
 * Scales an RGBA picture either by copying source pixels or by filtering them. Nearest works out
 * one source column per output column and one source row per output row, then copies four bytes a
 * pixel; the other filters are translated to stb_image_resize's constants and done in a single
 * call. Both paths read picture after out has been resized and cleared, so the two must not be the
 * same object.
 */
#include "fit/Resample.h"

#include "fit/StbImageResizeConfig.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

// The source index under the centre of output pixel i of n, from a side of size: (i + 0.5) *
// size / n, in integers; a centre on the border of two source pixels takes the first, as
// ImageMagick's -sample does.
std::vector<unsigned> Centres(unsigned n, unsigned size) {
    std::vector<unsigned> from(n);
    for (unsigned i = 0; i < n; ++i) {
        // Doubling keeps the half pixel in integers. From size 4 to n = 2, i = 0 gives centre 4
        // and q = 4 / 4 = 1 with remainder 0: the border of pixels 0 and 1, so 0 is taken.
        const std::uint64_t centre = (std::uint64_t{2} * i + 1) * size;
        const std::uint64_t q = centre / (std::uint64_t{2} * n);
        from[i] = static_cast<unsigned>(q > 0 && centre % (std::uint64_t{2} * n) == 0 ? q - 1 : q);
    }
    return from;
}

stbir_filter StbFilter(ResizeFilter filter) {
    switch (filter) {
    case ResizeFilter::Box:
        return STBIR_FILTER_BOX;
    case ResizeFilter::Triangle:
        return STBIR_FILTER_TRIANGLE;
    case ResizeFilter::CubicBSpline:
        return STBIR_FILTER_CUBICBSPLINE;
    case ResizeFilter::CatmullRom:
        return STBIR_FILTER_CATMULLROM;
    case ResizeFilter::Mitchell:
    case ResizeFilter::Nearest:
        break;
    }
    return STBIR_FILTER_MITCHELL;
}

} // namespace

bool Resample(const Picture& picture, unsigned width, unsigned height, ResizeFilter filter,
              Picture& out) {
    out.width = width;
    out.height = height;
    try {
        // When this fails, out already has the new sides but no pixels to match, so the caller
        // must not use it.
        out.rgba.assign(std::size_t{width} * height * 4, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (filter == ResizeFilter::Nearest) {
        const std::vector<unsigned> xs = Centres(width, picture.width);
        const std::vector<unsigned> ys = Centres(height, picture.height);
        std::uint8_t* to = out.rgba.data();
        for (unsigned y = 0; y < height; ++y)
            for (unsigned x = 0; x < width; ++x, to += 4)
                std::memcpy(to, picture.Row(ys[y]) + std::size_t{xs[x]} * 4, 4);
        return true;
    }
    return stbir_resize_uint8_generic(picture.rgba.data(), static_cast<int>(picture.width),
                                      static_cast<int>(picture.height), 0, out.rgba.data(),
                                      static_cast<int>(width), static_cast<int>(height), 0, 4, 3, 0,
                                      STBIR_EDGE_CLAMP, StbFilter(filter), STBIR_COLORSPACE_SRGB,
                                      nullptr) != 0;
}
