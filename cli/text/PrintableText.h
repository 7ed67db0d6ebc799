#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text from a palette or the command line, made safe to show on a terminal: control bytes
// and bytes that are not UTF-8 as \xHH (\t, \r and \n by name), and a long text cut in the
// middle, so that one bad line cannot flood or reprogram the terminal.
std::string PrintableText(std::string_view text, std::size_t maxBytes = 80);

// A file's path as messages name it: escaped as above, but whole up to any real path's length,
// so that a deep folder still names the file the user gave.
std::string PrintablePath(std::string_view path);

// PrintableText in single quotes, as the messages quote names, lines and arguments.
std::string Quoted(std::string_view text);
