#pragma once

// Parses an XML document with the system's own XML reader (XmlLite), as strictly as Windows
// reads an application manifest, into a flat list of its elements.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace xml {

struct Element {
    std::wstring path;      // local names from the root, "assembly/trustInfo/security"
    std::wstring nameSpace; // namespace URI of the element
    std::map<std::wstring, std::wstring> attributes; // by local name, xmlns declarations left out
    std::wstring text; // character data directly inside, whitespace as written
};

// In document order. Throws std::runtime_error naming the line when the bytes are not
// well-formed XML.
std::vector<Element> ParseElements(const void* data, std::size_t size);

} // namespace xml
