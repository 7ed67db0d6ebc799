#pragma once

#include <string_view>

// What keeps a name from being a safe macro or constant name in the header.
enum class NameProblem {
    None,
    NotIdentifier, // empty, a leading digit, or a character other than A-Z, a-z, 0-9, _
    Reserved,      // a leading '_' or '__' anywhere: reserved to the implementation
    Keyword,       // a keyword of C or C++, or of the header's language
    LibraryName,   // a macro, type or function of the C library, or TRUE/FALSE
};

// language: the name of the file's language (names/Languages.h), whose keywords a name avoids
// beside C's and C++'s.
NameProblem FindNameProblem(std::string_view name, std::string_view language = "C");

bool IsCIdentifier(std::string_view text);

// Whether the name is one of the strict and reserved keywords of Rust that C and C++ do not have.
bool IsRustKeyword(std::string_view name);

// "is not a C identifier", "is reserved in C and C++", ...: what follows the quoted name.
const char* DescribeNameProblem(NameProblem problem);
