#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The few places where Windows and POSIX differ for a console program. Paths and arguments
// are UTF-8 inside the program on both.

// The arguments, program name first; on Windows from the wide command line, so any file name
// survives.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// fopen(path, "rb"); errno tells why on failure.
std::FILE* OpenForReading(const std::string& path);

// Whether path names an existing folder.
bool IsFolder(const std::string& path);

// No CR LF translation on this stream (Windows); nothing to do on POSIX.
void UseBinaryMode(std::FILE* stream);

// Whether stream is a terminal that shows colour escape sequences; on a Windows console, turns
// their handling (virtual terminal processing) on, and false when the console refuses.
bool EnableColorEscapes(std::FILE* stream);
