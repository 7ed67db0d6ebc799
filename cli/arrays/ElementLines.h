#pragma once

#include <cstdint>
#include <string>

// An array's elements as source text: "0x1F, 0x2E," in hex of their width, four spaces in,
// a new line at each band (a row of the picture, or a page) and wherever the next element
// would pass column 100.
class ElementLines {
public:
    explicit ElementLines(unsigned bits) : m_bits(bits), m_perLine(bits == 16 ? 12 : 16) {}

    // The next element begins a band.
    void NewBand() { m_onLine = m_perLine; }

    void Add(std::uint32_t element, std::string& out) {
        static const char kDigits[] = "0123456789ABCDEF";
        if (m_onLine == m_perLine) {
            out += m_started ? "\n    0x" : "    0x";
            m_started = true;
            m_onLine = 0;
        } else {
            out += " 0x";
        }
        for (int shift = static_cast<int>(m_bits) - 4; shift >= 0; shift -= 4)
            out += kDigits[(element >> shift) & 0xFu];
        out += ',';
        ++m_onLine;
    }

    // Ends the last line.
    void Finish(std::string& out) {
        if (m_started)
            out += '\n';
    }

private:
    unsigned m_bits;
    unsigned m_perLine; // 4 + 12 x "0x1234, " or 16 x "0x12, ", the last space dropped: 99
    unsigned m_onLine = 0;
    bool m_started = false;
};
