/*
 * Derives a picture's array name from its file name, with IMAGE to fall back on where the language
 * would not take the result.
 */
#include "arrays/PictureNames.h"

#include "files/InputFile.h"
#include "names/IdentifierRules.h"
#include "names/SanitizedName.h"

std::string PictureName(const std::string& path, const Language& language) {
    std::string file = FileNameOf(path);
    const std::size_t dot = file.rfind('.');
    // dot > 0 keeps a name like ".png" from being erased whole.
    if (dot != std::string::npos && dot > 0)
        file.erase(dot);
    const std::string name = SanitizedName(file);
    if (!name.empty() && FindNameProblem(name, language.name) == NameProblem::None)
        return name;
    return name.empty() ? "IMAGE" : "IMAGE_" + name;
}
