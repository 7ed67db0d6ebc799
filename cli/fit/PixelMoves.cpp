/*
 * Moves pixels without changing their values: crops, quarter turns, mirrors and the EXIF
 * orientations. Each move is a rule that names the source pixel for an output pixel, and Mapped
 * runs it over the whole output. Oriented builds its cases from the turns, the mirrors and the
 * transpose. The results are new pictures; the source is left as it was.
 */
#include "fit/PixelMoves.h"

#include <cstring>

namespace {

Picture Blank(unsigned width, unsigned height) {
    Picture p;
    p.width = width;
    p.height = height;
    p.rgba.resize(std::size_t{width} * height * 4);
    return p;
}

// Every output pixel (x, y) from the source pixel at from(x, y).
template <class From>
Picture Mapped(const Picture& source, unsigned width, unsigned height, From from) {
    Picture out = Blank(width, height);
    std::uint8_t* to = out.rgba.data();
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x, to += 4) {
            unsigned sx = 0, sy = 0;
            // Nothing checks the answer: from must give sx below the source's width and sy below
            // its height for every output pixel.
            from(x, y, sx, sy);
            std::memcpy(to, source.Row(sy) + std::size_t{sx} * 4, 4);
        }
    return out;
}

// Mirrored top-left to bottom-right: rows become columns.
Picture Transposed(const Picture& p) {
    return Mapped(p, p.height, p.width, [](unsigned x, unsigned y, unsigned& sx, unsigned& sy) {
        sx = y;
        sy = x;
    });
}

} // namespace

Picture Cropped(const Picture& p, const CropBox& box) {
    // The box must lie inside p, which the caller has to make sure of.
    return Mapped(p, box.width, box.height,
                  [&](unsigned x, unsigned y, unsigned& sx, unsigned& sy) {
                      sx = box.x + x;
                      sy = box.y + y;
                  });
}

Picture Rotated(const Picture& p, unsigned quarterTurns) {
    const unsigned w = p.width, h = p.height;
    switch (quarterTurns % 4) {
    case 1:
        // The sides swap. Output (0, 0) comes from source (0, h - 1), so the bottom left corner
        // moves to the top left: a clockwise turn.
        return Mapped(p, h, w, [h](unsigned x, unsigned y, unsigned& sx, unsigned& sy) {
            sx = y;
            sy = h - 1 - x;
        });
    case 2:
        return Mapped(p, w, h, [w, h](unsigned x, unsigned y, unsigned& sx, unsigned& sy) {
            sx = w - 1 - x;
            sy = h - 1 - y;
        });
    case 3:
        // Here output (0, 0) comes from (w - 1, 0), the top right corner, which is a quarter turn
        // counterclockwise.
        return Mapped(p, h, w, [w](unsigned x, unsigned y, unsigned& sx, unsigned& sy) {
            sx = w - 1 - y;
            sy = x;
        });
    default:
        return p;
    }
}

Picture Flipped(const Picture& p, Flip flip) {
    const unsigned w = p.width, h = p.height;
    if (flip == Flip::None)
        return p;
    const bool horizontal = flip == Flip::Horizontal;
    return Mapped(p, w, h, [=](unsigned x, unsigned y, unsigned& sx, unsigned& sy) {
        sx = horizontal ? w - 1 - x : x;
        sy = horizontal ? y : h - 1 - y;
    });
}

Picture Oriented(const Picture& p, unsigned orientation) {
    switch (orientation) {
    case 2:
        return Flipped(p, Flip::Horizontal);
    case 3:
        return Rotated(p, 2);
    case 4:
        return Flipped(p, Flip::Vertical);
    case 5:
        return Transposed(p);
    case 6:
        return Rotated(p, 1);
    case 7:
        // The half turn moves the mirror line to the other diagonal: output (0, 0) comes from the
        // source's bottom right corner.
        return Rotated(Transposed(p), 2);
    case 8:
        return Rotated(p, 3);
    default:
        return p;
    }
}

// Must stay in step with the cases of Oriented: 6 is Rotated(p, 1) there and 90 degrees clockwise
// here.
const char* OrientationWords(unsigned orientation) {
    switch (orientation) {
    case 2:
        return "mirrored left to right";
    case 3:
        return "turned 180 degrees";
    case 4:
        return "mirrored top to bottom";
    case 5:
        return "mirrored across its top-left to bottom-right diagonal";
    case 6:
        return "turned 90 degrees clockwise";
    case 7:
        return "mirrored across its top-right to bottom-left diagonal";
    case 8:
        return "turned 270 degrees clockwise";
    default:
        return "";
    }
}
