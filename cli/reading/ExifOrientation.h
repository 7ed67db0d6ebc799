#pragma once

#include <string_view>

// The orientation a picture's EXIF block states (TIFF tag 274: 1 as stored, 2-8 mirrored or
// turned), from a JPEG's APP1 "Exif" segment or a PNG's eXIf chunk; 1 when there is none or
// it is not one of 1-8. Reads untrusted bytes: every offset is checked against the file.
unsigned ExifOrientation(std::string_view file);
