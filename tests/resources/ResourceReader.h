#pragma once

// Decoders for the raw resource formats that the Win32 API hands out as bytes:
// dialog templates (plain and extended), string-table blocks and the
// VS_VERSIONINFO tree. Every read is bounds-checked; a malformed or truncated
// resource raises std::runtime_error instead of reading past its end.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace res {

// A name-or-ordinal field (menu, class, control text): 0xFFFF then a
// 16-bit ordinal, or a NUL-terminated UTF-16 string.
struct NameOrOrdinal {
    bool isOrdinal = false;
    std::uint16_t ordinal = 0;
    std::u16string name;
};

struct DialogControl {
    std::uint32_t helpId = 0; // extended templates only
    std::uint32_t exStyle = 0;
    std::uint32_t style = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::int32_t id = 0; // plain templates store 16 bits, sign-extended here
    NameOrOrdinal windowClass;
    NameOrOrdinal text;
    std::uint16_t creationDataSize = 0;
};

struct DialogTemplate {
    bool extended = false;
    std::uint16_t dlgVer = 0;    // extended only
    std::uint16_t signature = 0; // extended only
    std::uint32_t helpId = 0;    // extended only
    std::uint32_t exStyle = 0;
    std::uint32_t style = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    NameOrOrdinal menu;
    NameOrOrdinal windowClass;
    std::u16string title;
    bool hasFont = false; // DS_SETFONT (or DS_SHELLFONT) present
    std::uint16_t pointSize = 0;
    std::uint16_t weight = 0; // extended only
    std::uint8_t italic = 0;  // extended only
    std::uint8_t charset = 0; // extended only
    std::u16string typeface;
    std::vector<DialogControl> controls;
    std::size_t bytesUsed = 0; // end of the last control, unpadded
};

DialogTemplate ParseDialogTemplate(const void* data, std::size_t size);

// The 16 strings of one RT_STRING block (block n holds ids 16*(n-1) .. 16*n-1).
std::vector<std::u16string> ParseStringBlock(const void* data, std::size_t size);

// One node of a VS_VERSIONINFO tree. For text nodes (type 1) valueLength counts
// UTF-16 units including the terminator; for binary nodes (type 0) bytes.
struct VersionNode {
    std::uint16_t length = 0;
    std::uint16_t valueLength = 0;
    std::uint16_t type = 0;
    std::u16string key;
    std::vector<std::uint8_t> value;
    std::vector<VersionNode> children;

    // The text of a type-1 node without its terminator.
    std::u16string Text() const;
};

VersionNode ParseVersionInfo(const void* data, std::size_t size);

} // namespace res
