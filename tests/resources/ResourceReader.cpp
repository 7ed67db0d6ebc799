/*
 * Decodes raw resource bytes into plain structures by reading them once from front to back. The
 * Parse functions put a Reader at offset 0 and pull fields in stored order; the position alone
 * tells which field comes next, so a skipped or reordered read shifts all that follow. Version
 * nodes recurse, each narrowing the Reader's end to its own length and putting the old end back
 * afterwards.
 */
#include "ResourceReader.h"

#include <cstring>
#include <stdexcept>

namespace res {
namespace {

constexpr std::uint32_t kDsSetFont = 0x40;

// Sequential little-endian reads within [0, end) of one resource; alignment
// is relative to the resource start, which the loader keeps DWORD-aligned.
class Reader {
public:
    Reader(const void* data, std::size_t size)
        : m_bytes(static_cast<const std::uint8_t*>(data)), m_end(size) {}

    template <class T> T Get() {
        Need(sizeof(T));
        T value;
        std::memcpy(&value, m_bytes + m_pos, sizeof(T));
        m_pos += sizeof(T);
        return value;
    }

    std::u16string String() {
        std::u16string text;
        for (char16_t c; (c = Get<char16_t>()) != 0;)
            text.push_back(c);
        return text;
    }

    // The first word decides and is already consumed: 0xFFFF 0x0080 gives ordinal 0x80, 0 is an
    // empty name with its terminator read, and anything else is the first character of a name that
    // String() finishes.
    NameOrOrdinal NameOrOrd() {
        NameOrOrdinal field;
        const auto first = Get<std::uint16_t>();
        if (first == 0xFFFF) {
            field.isOrdinal = true;
            field.ordinal = Get<std::uint16_t>();
        } else if (first != 0) {
            field.name.push_back(static_cast<char16_t>(first));
            field.name += String();
        }
        return field;
    }

    std::vector<std::uint8_t> Bytes(std::size_t count) {
        Need(count);
        std::vector<std::uint8_t> out(m_bytes + m_pos, m_bytes + m_pos + count);
        m_pos += count;
        return out;
    }

    void Align4() { m_pos = (m_pos + 3) & ~std::size_t{3}; }
    std::size_t Pos() const { return m_pos; }
    std::size_t End() const { return m_end; }

    // Narrows the readable range to a nested structure's end.
    std::size_t Limit(std::size_t end) {
        if (end > m_end)
            throw std::runtime_error("nested length runs past its parent");
        const std::size_t old = m_end;
        m_end = end;
        return old;
    }
    void Restore(std::size_t end) { m_end = end; }

private:
    // The position is tested first because Align4 can step past the end, where the unsigned
    // subtraction would wrap to a huge remainder. Comparing count with what is left also avoids an
    // overflow in position plus count.
    void Need(std::size_t count) const {
        if (m_pos > m_end || m_end - m_pos < count)
            throw std::runtime_error("resource truncated");
    }

    const std::uint8_t* m_bytes;
    std::size_t m_end;
    std::size_t m_pos = 0;
};

void ReadRect(Reader& r, std::int16_t& x, std::int16_t& y, std::int16_t& cx, std::int16_t& cy) {
    x = r.Get<std::int16_t>();
    y = r.Get<std::int16_t>();
    cx = r.Get<std::int16_t>();
    cy = r.Get<std::int16_t>();
}

DialogControl ReadControl(Reader& r, bool extended) {
    DialogControl c;
    r.Align4();
    if (extended) {
        c.helpId = r.Get<std::uint32_t>();
        c.exStyle = r.Get<std::uint32_t>();
        c.style = r.Get<std::uint32_t>();
    } else {
        c.style = r.Get<std::uint32_t>();
        c.exStyle = r.Get<std::uint32_t>();
    }
    ReadRect(r, c.x, c.y, c.cx, c.cy);
    // A plain id of 0xFFFF becomes -1, the same value an extended template holds in 32 bits.
    c.id = extended ? r.Get<std::int32_t>() : r.Get<std::int16_t>();
    c.windowClass = r.NameOrOrd();
    c.text = r.NameOrOrd();
    c.creationDataSize = r.Get<std::uint16_t>();
    // Read only to move past the creation data; otherwise the next control would start inside it.
    r.Bytes(c.creationDataSize);
    return c;
}

VersionNode ReadVersionNode(Reader& r) {
    r.Align4();
    const std::size_t start = r.Pos();
    VersionNode node;
    node.length = r.Get<std::uint16_t>();
    if (node.length < 6)
        throw std::runtime_error("version node shorter than its header");
    // The length counts from the node's own start, so a node at 40 with length 100 ends at 140.
    // Until Restore, its children cannot read beyond that.
    const std::size_t parentEnd = r.Limit(start + node.length);
    node.valueLength = r.Get<std::uint16_t>();
    node.type = r.Get<std::uint16_t>();
    node.key = r.String();
    r.Align4();
    if (node.valueLength != 0)
        node.value = r.Bytes(node.type == 1 ? node.valueLength * 2u : node.valueLength);
    // Padding may carry the position past the end of a node without children; the loop then does
    // not run.
    r.Align4();
    while (r.Pos() < r.End())
        node.children.push_back(ReadVersionNode(r));
    r.Restore(parentEnd);
    return node;
}

} // namespace

std::u16string VersionNode::Text() const {
    std::u16string text;
    // Bytes pair up low first, 0x41 0x00 giving 'A'; an odd last byte is left out.
    for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
        const char16_t c = static_cast<char16_t>(value[i] | value[i + 1] << 8);
        if (c == 0)
            break;
        text.push_back(c);
    }
    return text;
}

DialogTemplate ParseDialogTemplate(const void* data, std::size_t size) {
    Reader r(data, size);
    DialogTemplate t;
    const auto w0 = r.Get<std::uint16_t>();
    const auto w1 = r.Get<std::uint16_t>();
    // A plain template starts with its style, so 0x80C800C0 arrives as 0x00C0 and 0x80C8; the pair
    // 1, 0xFFFF marks the extended layout instead.
    t.extended = w0 == 1 && w1 == 0xFFFF;
    std::uint16_t count;
    if (t.extended) {
        t.dlgVer = w0;
        t.signature = w1;
        t.helpId = r.Get<std::uint32_t>();
        t.exStyle = r.Get<std::uint32_t>();
        t.style = r.Get<std::uint32_t>();
    } else {
        t.style = static_cast<std::uint32_t>(w0) | static_cast<std::uint32_t>(w1) << 16;
        t.exStyle = r.Get<std::uint32_t>();
    }
    count = r.Get<std::uint16_t>();
    ReadRect(r, t.x, t.y, t.cx, t.cy);
    t.menu = r.NameOrOrd();
    t.windowClass = r.NameOrOrd();
    t.title = r.String();
    // Without this bit the font fields are absent, and reading them would eat into the first
    // control.
    t.hasFont = (t.style & kDsSetFont) != 0;
    if (t.hasFont) {
        t.pointSize = r.Get<std::uint16_t>();
        if (t.extended) {
            t.weight = r.Get<std::uint16_t>();
            t.italic = r.Get<std::uint8_t>();
            t.charset = r.Get<std::uint8_t>();
        }
        t.typeface = r.String();
    }
    for (std::uint16_t i = 0; i < count; ++i)
        t.controls.push_back(ReadControl(r, t.extended));
    t.bytesUsed = r.Pos();
    return t;
}

std::vector<std::u16string> ParseStringBlock(const void* data, std::size_t size) {
    Reader r(data, size);
    std::vector<std::u16string> strings;
    for (int i = 0; i < 16; ++i) {
        // Strings carry a length and no terminator; an unused id has length 0 and still takes its
        // slot, which keeps the index equal to id % 16.
        const auto length = r.Get<std::uint16_t>();
        std::u16string s;
        for (std::uint16_t k = 0; k < length; ++k)
            s.push_back(r.Get<char16_t>());
        strings.push_back(s);
    }
    return strings;
}

VersionNode ParseVersionInfo(const void* data, std::size_t size) {
    Reader r(data, size);
    return ReadVersionNode(r);
}

} // namespace res
