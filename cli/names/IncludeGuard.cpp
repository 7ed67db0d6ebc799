/*
 * Derives the guard from --guard's NAME or the output path, and separately judges the request:
 * GuardName hands back a given NAME unchecked, while IncludeGuardError returns the first objection
 * it finds.
 */
#include "names/IncludeGuard.h"

#include "files/InputFile.h"
#include "names/IdentifierRules.h"
#include "names/SanitizedName.h"
#include "text/PrintableText.h"

std::string GuardForPath(const std::string& path) {
    // A name that fails the check gets a word in front: "3d.h" gives 3D_H, which has a leading
    // digit, so the guard is HEADER_3D_H.
    const std::string guard = SanitizedName(FileNameOf(path));
    return FindNameProblem(guard) == NameProblem::None ? guard : "HEADER_" + guard;
}

std::string GuardName(const OutputOptions& output) {
    if (!output.guard)
        return {};
    return output.guardName.empty() ? GuardForPath(output.path) : output.guardName;
}

std::string IncludeGuardError(const OutputOptions& output, const Language* language,
                              const std::string& chosenBy, const std::string& written) {
    if (!output.guard)
        return {};
    if (!language)
        return "--guard does not go with " + chosenBy;
    if (!language->includeGuards)
        return "--guard does not go with " + chosenBy + " (" + std::string(language->name) +
               " has no include guards)";
    // Only a NAME given by hand is judged; one made from the path is repaired in GuardForPath.
    const NameProblem problem =
        output.guardName.empty() ? NameProblem::None : FindNameProblem(output.guardName);
    if (problem != NameProblem::None)
        return "--guard " + Quoted(output.guardName) + " " + DescribeNameProblem(problem);
    if (output.guardName.empty() && output.path.empty())
        return "--guard needs a NAME (--guard=NAME) when the " + written +
               " goes to standard output";
    return {};
}
