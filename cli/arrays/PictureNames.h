#pragma once

#include "names/Languages.h"

#include <string>

// The name of a picture's array: its file's name without folders and its last extension,
// made a C name as --sanitize makes palette names (logo.png -> LOGO, "Grün 2.bmp" -> GRUEN_2);
// a name that would start with a digit, be empty or be a reserved word gets IMAGE_ before it.
std::string PictureName(const std::string& path, const Language& language);
