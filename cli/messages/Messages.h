#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Every message tintora-cli writes to standard error takes one of three forms, made here and
// nowhere else:
//   tintora-cli: WHAT          about the run as a whole: usage, a file it cannot read or write
//   PLACE: WHAT                about a place in the input: "colors.gpl:3", "<stdin>"
//   PLACE: warning: WHAT       the same, for what changes no byte or loses only a little

std::string ProgramMessage(std::string_view what);
std::string PlaceMessage(std::string_view place, std::string_view what);
std::string WarningMessage(std::string_view place, std::string_view what);

// "FILE:LINE", the place of a line of an input.
std::string LinePlace(std::string_view file, long line);

// Writes the message and a line end to err.
void Report(std::FILE* err, const std::string& message);
