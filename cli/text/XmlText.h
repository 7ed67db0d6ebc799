#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text from a palette or the command line made safe inside an XML document, as element text or
// an attribute value: '&', '<', '>' and both quotes as entities, and what XML cannot hold at
// all (control bytes, bytes that are not UTF-8, U+FFFE and U+FFFF) shown as \xHH the way
// messages show it, so that any palette makes a well-formed file. A long text is cut in the
// middle, as PrintableText cuts it.
std::string XmlText(std::string_view text, std::size_t maxBytes);
