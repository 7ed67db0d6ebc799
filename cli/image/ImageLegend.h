#pragma once

#include "color/CodeOptions.h"
#include "image/ImageOptions.h"
#include "inks/InkOptions.h"
#include "reading/PictureReader.h"

#include <string>
#include <vector>

// A picture as the legend names it.
struct LegendPicture {
    std::string name;   // the array
    std::string source; // the file's name
    const Picture* picture = nullptr;
    PictureFacts facts;
    std::vector<std::string> storage; // PixelStorage::Describe's sentence for each array
    std::size_t colors = 0;           // indexed: the colours of its palette
    std::string lvglFormat;           // LVGL's name of its colour format, for --as lvgl
    std::uint64_t rawBytes = 0, compressedBytes = 0; // with --compress: its map's sizes
    std::uint64_t fileBytes = 0;                     // with --raw: its file's size
    bool transparentEntry = false;  // LVGL's indexed: its transparent pixels' entry last
    std::string animation;          // --frames all: the name the frames are named after,
    unsigned frame = 0, frames = 0; // which frame of how many (0 of 0: a picture)
    unsigned delayMs = 0;           // and its delay
};

// The lines of the comment that opens an image file: the pictures and their sizes, the format
// and its bits, the rule, the channel and byte order, how the pixels are stored, the
// dithering and what became of transparent pixels, so that a reader needs no tool to know
// what the values mean.
std::vector<std::string> ImageLegend(const CodeOptions& code, const InkOptions& inks,
                                     const ImageOptions& image,
                                     const std::vector<LegendPicture>& pictures);
