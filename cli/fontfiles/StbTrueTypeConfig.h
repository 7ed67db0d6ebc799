#pragma once

#include <cstdint>

// How stb_truetype is built into tintora-cli, the same in every file that includes it: the
// library's own C code on every host, and no asserts: they check its own state, which a
// hostile font can upset (SfntTables and CheckCffBounds refuse such fonts first).
#define STBTT_assert(x) ((void)0)

#include <stb_truetype.h>

// stb_truetype reads a CFF table as if it were 512 MiB long. Before it is given a font with
// CFF outlines, the structures it walks on opening (header, name, top dict, string and global
// subroutine indexes, charstrings, the private dict and its subroutines, the CID font's dicts)
// are checked to lie inside the table's length; false with error. Defined beside stb's code,
// whose own readers it uses.
bool CheckCffBounds(const unsigned char* cff, std::uint32_t length, const char*& error);

// After stbtt_InitFont, bounds its CFF readers by the table's true length.
void BoundCff(stbtt_fontinfo& info, std::uint32_t length);
