/*
 * Produces the text that surrounds the elements of picture arrays, as the row in m_form lays it
 * down. In a finished file Begin's text comes first, ArrayBegin and ArrayEnd enclose the elements
 * of an array, FramesBlock follows an animation's frames, and End closes the guard that Begin
 * opened. The templates go through Filled, which puts in the values of the array at hand. For a
 * form without a language the only text made from an array is the LVGL file header, where the form
 * has one.
 */
#include "arrays/ImageText.h"

#include "arrays/LvglFormats.h"
#include "arrays/LvglImageFile.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// The pattern with each {field} put in; any other brace is the language's own.
std::string Filled(std::string_view pattern,
                   std::initializer_list<std::pair<std::string_view, std::string>> fields) {
    // Takes the pattern from left to right and does not scan a value again once it is put in, so
    // braces inside a value stay as they are.
    std::string text;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        if (open == std::string_view::npos) {
            text += pattern.substr(at);
            break;
        }
        text += pattern.substr(at, open - at);
        const std::size_t close = pattern.find('}', open);
        // Without a closing brace the key is empty and matches no field, so the open brace is
        // copied as text.
        const std::string_view key = close == std::string_view::npos
                                         ? std::string_view()
                                         : pattern.substr(open + 1, close - open - 1);
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&](const auto& f) { return f.first == key; });
        // Only the brace itself is copied, and the search goes on right behind it. In
        // "{\n{delays}}" the first key is "\n{delays", which is no field; the next round then
        // finds {delays}, and the last brace is copied as text.
        if (field == fields.end()) {
            text += '{';
            at = open + 1;
        } else {
            text += field->second;
            at = close + 1;
        }
    }
    return text;
}

} // namespace

// ArrayBegin takes both the element type and the count from this width, so the two agree in the
// declaration.
unsigned ImageText::WrittenBits(const PictureArray& array) const {
    return m_form.bytes ? 8 : array.elementBits;
}

std::vector<std::string> ImageText::NamesOf(const std::string& name) const {
    std::vector<std::string> names = {name, name + "_WIDTH", name + "_HEIGHT"};
    if (!m_form.dataSuffix.empty())
        names.push_back(name + std::string(m_form.dataSuffix));
    return names;
}

std::string ImageText::FrameName(const std::string& name, unsigned frame) {
    return name + "_" + std::to_string(frame);
}

// Needs a form with a language, as m_form.language is used without a check; the forms that have a
// framesBlock all have one.
std::string ImageText::FramesBlock(const std::string& name,
                                   const std::vector<unsigned>& delaysMs) const {
    std::string delays, frames;
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < delaysMs.size(); ++i) {
        // Twelve delays go on a line. With 13, the item at index 11 ends the first line, and the
        // one at index 12 opens the second and ends it too, being the last.
        delays += (i % 12 == 0 ? "    " : " ") + std::to_string(delaysMs[i]) +
                  (i % 12 == 11 || i + 1 == delaysMs.size() ? ",\n" : ",");
        frames += "    &" + FrameName(name, static_cast<unsigned>(i)) + ",\n";
        total += delaysMs[i];
    }
    return Filled(m_form.framesBlock, {{"name", name},
                                       {"count", std::to_string(delaysMs.size())},
                                       {"delays", delays},
                                       {"total", std::to_string(total)},
                                       {"frames", frames},
                                       {"allow", LowerCaseLine(*m_form.language, name)}});
}

std::vector<std::string> ImageText::FrameNamesOf(const std::string& name) const {
    // LVGL's names too in every form: a name stays free or taken whatever --as says.
    return {name + "_FRAME_COUNT", name + "_DELAYS_MS", name + "_DURATION_MS", name + "_FRAMES"};
}

std::string ImageText::Begin() const {
    // A form of bare bytes gets no legend, guard or includes, since these would become part of the
    // data.
    if (!m_form.language)
        return {};
    const Language& language = *m_form.language;
    std::string text;
    if (!m_legend.empty())
        text = LegendComment(language, m_legend);
    // The guard opens before the includes, so a second inclusion skips them as well.
    if (!m_guard.empty())
        text += "#ifndef " + m_guard + "\n#define " + m_guard + "\n\n";
    if (m_form.typesInclude)
        text += std::string(language.typesInclude) + "\n\n";
    if (m_progmem)
        text += kProgmemLines;
    text += m_form.includes;
    return text;
}

std::string ImageText::ArrayBegin(const PictureArray& a) const {
    // The binary header needs the number of the colour format, while ArrayEnd writes the format's
    // name for the C compiler to resolve.
    if (!m_form.language)
        return m_form.lvglFileHeader
                   ? LvglImageHeader(LvglFormatNumber(a.lvglFormat), a.lvglFlags, a.width, a.height,
                                     static_cast<unsigned>(a.rowBytes))
                   : std::string();
    const unsigned bits = WrittenBits(a);
    // The count is of elements as written: 100 elements of 16 bits become 200 when the form writes
    // bytes, and stay 100 when it does not.
    const std::uint64_t count = a.elements * (a.elementBits / bits);
    const std::string allow = LowerCaseLine(*m_form.language, a.name);
    return Filled(m_form.arrayOpen, {{"name", a.name},
                                     {"width", std::to_string(a.width)},
                                     {"height", std::to_string(a.height)},
                                     {"type", std::string(TypeFor(*m_form.language, bits))},
                                     {"count", std::to_string(count)},
                                     {"flash", m_progmem ? " PROGMEM" : ""},
                                     {"allow", allow}});
}

std::string ImageText::ArrayEnd(const PictureArray& a) const {
    // For the forms of bare bytes arrayClose is empty, so the result is empty too.
    return Filled(
        m_form.arrayClose,
        {{"name", a.name},
         {"width", std::to_string(a.width)},
         {"height", std::to_string(a.height)},
         {"cf", a.lvglFormat},
         {"flags", a.lvglFlags & kLvglImageCompressed ? "LV_IMAGE_FLAGS_COMPRESSED" : "0"},
         {"stride", std::to_string(a.rowBytes)}});
}

std::string ImageText::End() const {
    // Tests the same m_guard as Begin, so that an #endif is written only where a guard was asked
    // for.
    if (m_guard.empty())
        return {};
    return "\n#endif /* " + m_guard + " */\n";
}
