#pragma once

// How stb_image is built into tintora-cli, the same in every file that includes it: only
// the four kinds of picture it reads, from memory, with the same C code on every host (no
// SIMD paths, so the Linux binary and the Windows exes decode the same pixels), no
// thread-local error text (one thread), its longer error texts (they say what is not
// supported), and no asserts. Its own limit on a side stays above ours, so that ours speaks first.
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_GIF
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_NO_SIMD
#define STBI_NO_THREAD_LOCALS
#define STBI_FAILURE_USERMSG
// Its asserts check its own state, which a hostile file can upset: a refusal, never an abort.
#define STBI_ASSERT(x) ((void)0)

#include <stb_image.h>
