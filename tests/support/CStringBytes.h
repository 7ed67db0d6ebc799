#pragma once

#include "CString.h"

#include <cstddef>
#include <string>

// Every byte a CString holds, NULs included, to compare with texts built by hand.
inline std::string Bytes(const CString& text) {
    return std::string(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}
