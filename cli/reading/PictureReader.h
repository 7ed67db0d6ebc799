#pragma once

#include "reading/GifAnimation.h"
#include "reading/Picture.h"

#include <string>
#include <string_view>
#include <vector>

// What was read, beside the pixels.
struct PictureFacts {
    const char* kind = "";    // "PNG", "JPEG", "BMP", "GIF"
    bool sixteenBit = false;  // channels of 16 bits, made 8 by keeping the high byte
    bool moreFrames = false;  // a GIF of several frames, of which the first was read
    unsigned orientation = 1; // as its EXIF block states it (ExifOrientation)
    unsigned sourceWidth = 0, sourceHeight = 0; // as stored, before any step of fit/
    std::vector<std::string> steps;             // what each step that changed it did, in order
};

// Decodes a PNG (every bit depth and colour type, palette, grey, alpha, interlaced), JPEG
// (baseline and progressive), BMP (uncompressed or bit fields) or GIF (the first frame) with
// stb_image. A picture over the limits of Picture.h is refused from its header, before its
// pixels take memory. 16-bit channels become 8 by keeping the high byte (v >> 8), as libpng's
// strip, Pillow and ffmpeg do. false with error, a phrase that says what is wrong ("not
// a PNG, JPEG, BMP or GIF picture", "a broken PNG (...)").
// maxPixels: the limit on its pixels in all, kMaxPicturePixels or, for a picture that is
// resized, kMaxResizedPicturePixels.
bool DecodePicture(std::string_view bytes, Picture& picture, PictureFacts& facts,
                   std::string& error, std::uint64_t maxPixels = kMaxPicturePixels);

// Reads the file (refused over kMaxPictureFileBytes before it is read) and decodes it; false
// with error "PATH: what is wrong" for the message. fileBytes, when given, keeps the file's
// own bytes.
bool ReadPictureFile(const std::string& path, Picture& picture, PictureFacts& facts,
                     std::string& error, std::uint64_t maxPixels = kMaxPicturePixels,
                     std::string* fileBytes = nullptr);

// Reads a GIF's every frame as composed for showing (DecodeGifAnimation), not with stb_image;
// any other kind of picture is refused, as is a GIF over the limits of an animation. false
// with error "PATH: what is wrong".
bool ReadPictureFrames(const std::string& path, GifAnimation& animation, PictureFacts& facts,
                       std::string& error);

// Whether the file begins as one of the pictures DecodePicture reads; false for standard input
// ("-"), a folder or a file that cannot be opened.
bool IsPictureFile(const std::string& path);
