#pragma once

#include "CFileException.h"

#include <string>

// "cannot write 'PATH': what happened (system error N)", in English for the terminal; the
// exception's own texts are the window program's German ones.
std::string DescribeFileError(const CFileException& error);
