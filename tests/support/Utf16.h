#pragma once

#include <string>

// The tests' one converter between UTF-8 (their paths and gtest messages) and UTF-16 (the
// wide Win32 calls). Windows only.
std::wstring Widen(const std::string& utf8);
std::string Utf8(const std::wstring& utf16);
