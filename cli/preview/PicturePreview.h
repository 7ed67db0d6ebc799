#pragma once

#include "color/CodeOptions.h"
#include "files/OutputOptions.h"
#include "image/ImageOptions.h"
#include "inks/InkOptions.h"
#include "reading/Picture.h"

#include <cstdio>
#include <string>

// The picture beside what the display shows for its values (each value decoded to the colour
// shown, and its alpha where the format has one), every pixel scale x scale, one scaled
// pixel of transparent gap between the two.
Picture SideBySide(const Picture& picture, const Picture& shown, unsigned scale);

// preview of a picture: a PNG of SideBySide, to output's file, or standard output when it has
// none; bad input as image reports it ("FILE: what", status 1, nothing written).
int RunPicturePreview(const std::string& path, const CodeOptions& code, const InkOptions& inks,
                      const ImageOptions& image, const OutputOptions& output, std::FILE* err);
