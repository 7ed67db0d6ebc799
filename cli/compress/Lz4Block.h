#pragma once

#include <string>
#include <string_view>

// The bytes as one LZ4 block (the LZ4 block format: doc/lz4_Block_format.md of the LZ4
// project), which LZ4_decompress_safe and every LZ4 decoder read back given the input's size.
// Greedy: at each place the last earlier one with the same four bytes, if it matches; the
// same bytes on every host.
std::string Lz4Block(std::string_view input);
