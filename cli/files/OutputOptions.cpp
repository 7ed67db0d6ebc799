/*
 * Resolves the output flags into an OutputTarget, --eol overriding the command's own default, and
 * refuses --check without a file.
 */
#include "files/OutputOptions.h"

OutputTarget OutputOptions::Target(bool crlfByDefault) const {
    const bool crlf = eol == LineEnds::Default ? crlfByDefault : eol == LineEnds::Crlf;
    return {path, crlf, check};
}

std::string OutputOptionsError(const OutputOptions& output, const std::string& written) {
    if (output.check && output.path.empty())
        return "--check needs -o FILE, the " + written + " to compare";
    return {};
}
