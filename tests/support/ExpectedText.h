#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Expected texts built by hand, never through printf, so a formatting bug cannot hide itself.

// What a "%s" argument shows of a name: its bytes up to the first NUL.
inline std::string AsCString(const std::string& bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

// A text as a text-mode file holds it: every LF preceded by a CR.
inline std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Upper-case hex with at least four digits, as "%.4X" prints.
inline std::string Hex4(std::uint32_t value) {
    static const char digits[] = "0123456789ABCDEF";
    std::string reversed;
    do {
        reversed += digits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    while (reversed.size() < 4)
        reversed += '0';
    return std::string(reversed.rbegin(), reversed.rend());
}

// A line of the header file as the program writes it, without its line end.
inline std::string HeaderLine(const std::string& name, std::uint32_t code) {
    return "#define " + name + "  0x" + Hex4(code);
}

// A name from fuzz bytes, optionally repeated to reach lengths past any fixed buffer.
inline std::string Stretch(const std::string& piece, unsigned repeat) {
    std::string out;
    out.reserve(piece.size() * repeat);
    for (unsigned i = 0; i < repeat; ++i)
        out += piece;
    return out;
}
