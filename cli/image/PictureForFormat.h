#pragma once

#include "image/ImageOptions.h"
#include "inks/InkOptions.h"
#include "reading/PictureReader.h"

#include <cstdio>
#include <string>

// A picture read for a format: transparent pixels kept where the format has alpha, laid over
// --background, or refused with a message that names both ways out; a GIF of several frames
// gets a warning. false after "FILE: what" on err.
bool ReadPictureFor(const std::string& path, const PixelFormat& format, const InkOptions& inks,
                    const ImageOptions& image, Picture& picture, PictureFacts& facts,
                    std::FILE* err);
