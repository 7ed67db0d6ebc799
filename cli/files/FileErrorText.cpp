/*
 * Turns a CFileException into one English line. The cause picks a phrase, unless the path turns
 * out to be a folder, and the system error number follows for the cases that the phrase leaves
 * vague.
 */
#include "files/FileErrorText.h"

#include "host/HostIo.h"
#include "text/PrintableText.h"

namespace {

const char* CauseText(CFileException::Cause cause) {
    switch (cause) {
    case CFileException::none:
        return "no error";
    case CFileException::fileNotFound:
        return "file not found";
    case CFileException::badPath:
        return "the path is invalid or its folder does not exist";
    case CFileException::tooManyOpenFiles:
        return "too many open files";
    case CFileException::accessDenied:
        return "access denied";
    case CFileException::invalidFile:
        return "invalid file";
    case CFileException::directoryFull:
        return "the folder is full";
    case CFileException::hardIO:
        return "hardware input/output error";
    case CFileException::sharingViolation:
        return "the file is in use by another program";
    case CFileException::lockViolation:
        return "the file is locked";
    case CFileException::diskFull:
        return "the disk is full, or a quota or size limit is reached";
    // Leaves the switch to share the fallback below with a value outside the list. Without a
    // default label, compilers can warn when an enumerator is not handled.
    case CFileException::genericException:
        break;
    }
    return "input/output error";
}

} // namespace

std::string DescribeFileError(const CFileException& error) {
    // The folder test needs the path as it is; only the printed copy is escaped, since escaping
    // can change the name.
    const std::string path = error.m_strFileName.GetUtf8();
    // Systems report a folder in the way as access denied, which sends people to permissions.
    const char* what = IsFolder(path) ? "it is a folder" : CauseText(error.m_cause);
    // Escaped like every name the program quotes: a path can hold control bytes too.
    return "cannot write '" + PrintablePath(path) + "': " + what + " (system error " +
           std::to_string(error.m_lOsError) + ")";
}
