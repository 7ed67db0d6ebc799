#pragma once

#include "reading/Picture.h"

#include <string>

// The picture as a PNG file's bytes (8-bit RGBA), made by stb_image_write; the same bytes on
// every host.
std::string EncodePng(const Picture& picture);
