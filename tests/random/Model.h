#pragma once

// The model of what the program should show and hold: the colour table as the list and the
// header file have it, and the bytes of each file in its folder.

#include "TintoraSteps.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace random_use {

constexpr size_t kTableSize = 50;

struct Entry {
    std::string name; // in the code page, as the program keeps it
    uint16_t code;
};

// Computed here rather than by the program's core, so a wrong core shows up.
uint16_t CodeOf(steps::Rgb c);

// Colour names are narrow strings in the system's code page: the program reads the name
// field through the ANSI API, which turns what the code page cannot hold into a look-alike or
// '?' just as WideCharToMultiByte does. These are the bytes the list and the header get.
std::string InCodePage(const std::wstring& text);

// What a window shows of such bytes.
std::wstring FromCodePage(const std::string& bytes);

// What the list shows of a name typed into the name field (the field itself shows it as typed).
std::wstring AsShown(const std::wstring& name);

struct Table {
    std::vector<Entry> entries;

    std::vector<std::wstring> Lines() const;
    std::string Header() const;
    bool Full() const { return entries.size() >= kTableSize; }
};

struct FileState {
    std::string bytes;
    bool readOnly = false;
};

} // namespace random_use
