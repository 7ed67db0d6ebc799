// Writes a 50-entry header to the path given, so its system calls can be traced.
#include "ColorTable.h"
#include "HeaderFile.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    CColorTable table;
    for (int i = 0; i < CColorTable::kCapacity; ++i)
        table.Append(("COLOR_" + std::to_string(i)).c_str(), static_cast<std::uint16_t>(i * 1311));
    try {
        WriteHeaderFile(argv[1], table);
    } catch (const CFileException& e) {
        std::fprintf(stderr, "write failed: cause %d, error %ld\n", static_cast<int>(e.m_cause),
                     e.m_lOsError);
        return 1;
    }
    return 0;
}
