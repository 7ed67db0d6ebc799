#pragma once

#include <string_view>

// What a file is when its first bytes show it is not UTF-8 text (a UTF-16 palette, an image,
// an archive), as a phrase for the message: "is UTF-16 text (little-endian); ...". nullptr
// when the bytes may well be text.
const char* DescribeNonText(std::string_view firstBytes);
