#pragma once

#include "image/ImageOptions.h"
#include "inks/InkOptions.h"
#include "reading/PictureReader.h"

#include <cstdio>
#include <string>

// A picture read for a format: transparent pixels kept where the format has alpha (or LVGL's
// indexed palette, ARGB8888, takes them), laid over --background, or refused with a message
// that names both ways out; for an alpha-only format the alpha --alpha-from names (an opaque
// picture's alpha gets a warning); a GIF of several frames gets a warning. false after
// "FILE: what" on err.
bool ReadPictureFor(const std::string& path, const PixelFormat& format, const InkOptions& inks,
                    const ImageOptions& image, Picture& picture, PictureFacts& facts,
                    std::FILE* err);

// A GIF's every frame as composed for showing (ReadPictureFrames), each made ready for the
// format as ReadPictureFor makes a picture; facts.steps are the first frame's. false after
// "FILE: what" on err.
bool ReadFramesFor(const std::string& path, const PixelFormat& format, const InkOptions& inks,
                   const ImageOptions& image, GifAnimation& animation, PictureFacts& facts,
                   std::FILE* err);

// What an alpha-only format, or --alpha-from, cannot take of the options, as a usage error;
// empty when nothing.
std::string AlphaOnlyError(const PixelFormat& format, const InkOptions& inks,
                           const ImageOptions& image);
