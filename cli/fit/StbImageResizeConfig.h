#pragma once

// How stb_image_resize is built into tintora-cli, the same in every file that includes it:
// its parameter checks never abort (ours come first).
#define STBIR_ASSERT(x) ((void)0)

#include <stb_image_resize.h>
