/*
 * Works out the text and bytes a colour table should produce. Names are kept as code page bytes:
 * Lines widens them again for the list, Header passes them on unchanged. AsShown makes both trips,
 * so characters the code page lacks come back replaced.
 */
#include "Model.h"

#include "ExpectedText.h"
#include "Utf16.h"

#include <windows.h>

namespace random_use {

using steps::Rgb;

// Packs 5, 6 and 5 bits, red on top, and each division rounds down: 255, 128, 0 gives 31, 31, 0,
// which is 0xFBE0.
uint16_t CodeOf(Rgb c) {
    return static_cast<uint16_t>((c.r * 31 / 255) << 11 | (c.g * 63 / 255) << 5 | (c.b * 31 / 255));
}

std::string InCodePage(const std::wstring& text) {
    // The conversion treats a length of zero as an error, so empty text never reaches it.
    if (text.empty())
        return {};
    const int n = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string out(n, '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                        nullptr, nullptr);
    return out;
}

std::wstring FromCodePage(const std::string& bytes) {
    if (bytes.empty())
        return {};
    const int n =
        MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring out(n, L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
    return out;
}

std::wstring AsShown(const std::wstring& name) {
    return FromCodePage(InCodePage(name));
}

std::vector<std::wstring> Table::Lines() const {
    std::vector<std::wstring> lines;
    for (const Entry& e : entries)
        lines.push_back(FromCodePage(e.name) + L": 0x" + Widen(Hex4(e.code)));
    return lines;
}

std::string Table::Header() const {
    std::string out;
    for (const Entry& e : entries)
        out += HeaderLine(e.name, e.code) + "\r\n";
    return out;
}

} // namespace random_use
