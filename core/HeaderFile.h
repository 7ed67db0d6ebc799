#pragma once

#include "CFileException.h"
#include "CString.h"
#include "CUtf8Path.h"
#include "ColorTable.h"

#include <cstdint>

// "#define <name>  0x<4 hex digits>\n"; the file gets CR LF for the LF.
CString FormatHeaderLine(const CString& name, std::uint32_t code);

// Writes every entry of the table as one line, replacing the file. Raises CFileException.
void WriteHeaderFile(const CUtf8Path& path, const CColorTable& table);
