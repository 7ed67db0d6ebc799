#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A GIF image's LZW data (its sub-blocks joined) decoded into count indices, as GIF89a's
// appendix F describes it: variable-length codes of up to 12 bits, low bit first, a clear code
// and an end code after the literals, the table kept full once it has 4096 codes. Data after
// the count is ignored. false with error, a phrase: data that ends before the count, a code
// past the table, a code size outside 2 to 8.
bool DecodeGifLzw(std::string_view data, unsigned minCodeSize, std::size_t count,
                  std::vector<std::uint8_t>& indices, std::string& error);
