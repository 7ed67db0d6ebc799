/*
 * Lists the path cases and makes the folders each one needs under a scratch folder, skipping those
 * left empty.
 */
#include "LookAlikePaths.h"

const std::vector<LookAlikePath> kLookAlikePaths = {
    {u8"\u0141\u00f3d\u017a", u8"L\u00f3dz", "l.h"},
    {"", "", u8"\u0141ukasz.h"},
    {u8"\u6771\u4eac", "", "t.h"},
    {u8"caf\u00e9 \u00fc", "cafe u", u8"\u00e4\u00f6\u00fc\u00df.h"},
};

std::string MakeLookAlikeCase(const ScratchDir& root, const LookAlikePath& c) {
    std::string folder = root.Path();
    if (*c.folder) {
        folder = root.File(c.folder);
        MakeFolder(folder);
    }
    // A file written through the mangled path would land here.
    if (*c.lookAlike)
        MakeFolder(root.File(c.lookAlike));
    return PathIn(folder, c.file);
}
