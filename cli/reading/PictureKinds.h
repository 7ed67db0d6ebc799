#pragma once

#include <string_view>

// The kinds of picture tintora-cli reads, each known by the bytes it begins with, and how to
// tell that a file of that kind was cut off (the decoder fills a cut-off picture up quietly).
struct PictureKind {
    const char* name;           // "PNG"
    std::string_view signature; // the bytes every such file begins with
    // Whether the file holds all that its pixels need; false for a file cut off early.
    bool (*complete)(std::string_view file);
    // What in the file would lead the decoder to write outside its tables, or null: checked
    // before the decoder sees the file (stb_image 2.27, Debian 12's, trusts a JPEG's Huffman
    // table sizes).
    const char* (*unsafe)(std::string_view file);
};

// The kind the bytes begin as, or null.
const PictureKind* FindPictureKind(std::string_view firstBytes);

// "PNG, JPEG, BMP or GIF"
const char* PictureKindNames();
