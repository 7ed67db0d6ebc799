// The palette choice alone, for a test that measures its pictures against other tools': reads a
// picture, chooses N colours, maps every pixel to the exact nearest of them by squared RGB
// distance (on a tie the first) and writes the result as a binary PPM. Prints the number of
// colours chosen.
// Usage: cli_quantise_probe PICTURE N OUT.ppm
#include "mapping/PaletteChoice.h"
#include "reading/PictureReader.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: cli_quantise_probe PICTURE N OUT.ppm\n");
        return 2;
    }
    Picture picture;
    PictureFacts facts;
    std::string error;
    if (!ReadPictureFile(argv[1], picture, facts, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const auto palette = ChoosePalette(picture, static_cast<unsigned>(std::atoi(argv[2])));
    std::FILE* out = std::fopen(argv[3], "wb");
    if (!out) {
        std::fprintf(stderr, "%s: cannot write\n", argv[3]);
        return 1;
    }
    std::fprintf(out, "P6\n%u %u\n255\n", picture.width, picture.height);
    std::vector<long> colors; // r, g, b of each, side by side
    for (const Rgb888& c : palette)
        colors.insert(colors.end(), {long{c.r}, long{c.g}, long{c.b}});
    const long* table = colors.data();
    const std::size_t count = palette.size();
    std::vector<unsigned char> mapped(std::size_t{picture.width} * picture.height * 3);
    for (std::size_t i = 0, o = 0; i < picture.rgba.size(); i += 4, o += 3) {
        const std::uint8_t* p = &picture.rgba[i];
        std::size_t best = 0;
        long bestDistance = -1;
        for (std::size_t k = 0; k < count; ++k) {
            const long dr = p[0] - table[3 * k], dg = p[1] - table[3 * k + 1],
                       db = p[2] - table[3 * k + 2];
            const long d = dr * dr + dg * dg + db * db;
            if (bestDistance < 0 || d < bestDistance) {
                best = k;
                bestDistance = d;
            }
        }
        for (int c = 0; c < 3; ++c)
            mapped[o + c] = static_cast<unsigned char>(table[3 * best + c]);
    }
    std::fwrite(mapped.data(), 1, mapped.size(), out);
    const bool written = std::fclose(out) == 0;
    std::printf("%zu\n", palette.size());
    return written ? 0 : 1;
}
