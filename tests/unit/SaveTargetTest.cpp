// Where a save's bytes go for each kind of target: the path is followed to its file, links
// stay links, devices and FIFOs are written where they are and never locked, and a file's
// other names keep what they held. Natively and under Wine, as far as each can make the case.
#include "CStdioFile.h"
#include "FileBackend.h"

#include "CurrentFolder.h"
#include "FileLinks.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

const char kOld[] = "old bytes\r\n";
const char kNew[] = "#define RED  0xF800\n";
const char kNewInFile[] = "#define RED  0xF800\r\n";
constexpr unsigned int kCreate = CStdioFile::modeCreate | CStdioFile::modeWrite;

// What a case made, and what the save must do with it.
struct Target {
    std::string path;    // what the save is given
    std::string why;     // not empty: this host cannot make the case
    std::string bytesAt; // the file that must hold the new bytes, if one can be read back
    CFileException::Cause cause = CFileException::none; // the cause when the save must fail
    bool twoAtOnce = false; // a second writer opens the same path while the first is open
    std::vector<std::pair<std::string, std::string>> kept; // other names and their old bytes
    std::function<void()> check;                           // what else must hold afterwards
};

struct Case {
    const char* name;
    std::function<Target(const ScratchDir&)> make;
};

// The link still leads where it did, and through it the new bytes are read.
std::function<void()> StillLinks(const std::string& link, const std::string& text) {
    return [=] {
        EXPECT_EQ(ReadBytes(link), kNewInFile) << link;
#ifndef _WIN32
        EXPECT_EQ(std::filesystem::read_symlink(link).string(), text) << link;
#else
        (void)text; // Wine shows no link as such
#endif
    };
}

Target FileWithOld(const ScratchDir& dir, const std::string& name) {
    Target t;
    t.path = t.bytesAt = dir.File(name);
    WriteBytes(t.path, kOld);
    return t;
}

// A link named colors.h to `text`, whose file real.h holds the old bytes.
Target LinkTo(const ScratchDir& dir, const std::string& text, const std::string& real) {
    Target t;
    t.bytesAt = dir.File(real);
    WriteBytes(t.bytesAt, kOld);
    t.path = dir.File("colors.h");
    t.why = MakeSymbolicLink(text, t.path);
    t.check = StillLinks(t.path, text);
    return t;
}

#ifndef _WIN32
std::string NeedsRoot() {
    return geteuid() == 0 ? "" : "needs root; run the tests as root";
}

// The null device: as root a node of it in the test's own folder, never the machine's /dev;
// otherwise a link to /dev/null, which such a user cannot change, whatever the save does.
Target NullDevice(const ScratchDir& dir) {
    Target t;
    t.path = dir.File("null");
    if (geteuid() == 0 ? mknod(t.path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0
                       : !MakeSymbolicLink("/dev/null", t.path).empty())
        t.why = "cannot make a device node here";
    t.check = [path = t.path] {
        struct stat st;
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    };
    return t;
}
#endif

const Case kCases[] = {
    {"RegularFile", [](const ScratchDir& dir) { return FileWithOld(dir, "colors.h"); }},
    {"LinkToAFile", [](const ScratchDir& dir) { return LinkTo(dir, "real.h", "real.h"); }},
    {"LinkToALink",
     [](const ScratchDir& dir) {
         Target t = LinkTo(dir, "middle.h", "real.h");
         if (t.why.empty())
             t.why = MakeSymbolicLink("real.h", dir.File("middle.h"));
         return t;
     }},
    {"LinkIntoAnotherFolder",
     [](const ScratchDir& dir) {
         MakeFolder(dir.File("other"));
         return LinkTo(dir, "other/real.h", PathIn("other", "real.h"));
     }},
    {"DanglingLink",
     [](const ScratchDir& dir) {
         Target t;
         t.path = dir.File("colors.h");
         t.why = MakeSymbolicLink("new.h", t.path);
#ifdef _WIN32
         // Windows does not say where such a link leads: the save fails and makes nothing.
         t.cause = CFileException::fileNotFound;
         t.check = [&dir, path = t.path] {
             EXPECT_FALSE(FileExists(dir.File("new.h")));
             EXPECT_FALSE(FileExists(path)) << "the link was replaced by a file";
         };
#else
         // As the shell's ">" does: the file the link names is made.
         t.bytesAt = dir.File("new.h");
         t.check = StillLinks(t.path, "new.h");
#endif
         return t;
     }},
    {"DanglingLinkIntoAMissingFolder",
     [](const ScratchDir& dir) {
         Target t;
         t.path = dir.File("colors.h");
         t.why = MakeSymbolicLink("missing/new.h", t.path);
#ifdef _WIN32
         t.cause = CFileException::fileNotFound;
#else
         t.cause = CFileException::badPath;
#endif
         t.check = [&dir] { EXPECT_FALSE(FileExists(dir.File("missing"))); };
         return t;
     }},
    // A save replaces the file: the other name goes on holding the old bytes.
    {"HardLink",
     [](const ScratchDir& dir) {
         Target t = FileWithOld(dir, "colors.h");
         t.why = MakeHardLink(t.path, dir.File("other-name.h"));
         t.kept = {{dir.File("other-name.h"), kOld}};
         return t;
     }},
    {"ReadOnlyFile",
     [](const ScratchDir& dir) {
         Target t = FileWithOld(dir, "colors.h");
         t.bytesAt.clear();
         SetReadOnly(t.path, true);
         if (ReadOnlyIsIgnored())
             t.why = "this user may write read-only files; run the tests unprivileged";
         t.cause = CFileException::accessDenied;
         t.kept = {{t.path, kOld}};
         return t;
     }},
#ifdef _WIN32
    {"Device",
     [](const ScratchDir&) {
         Target t;
         t.path = "NUL";
         return t;
     }},
    {"TwoWritersToOneDeviceAtOnce",
     [](const ScratchDir&) {
         Target t;
         t.path = "NUL";
         t.twoAtOnce = true;
         return t;
     }},
#else
    {"Device", [](const ScratchDir& dir) { return NullDevice(dir); }},
    {"TwoWritersToOneDeviceAtOnce",
     [](const ScratchDir& dir) {
         Target t = NullDevice(dir);
         t.twoAtOnce = true;
         return t;
     }},
    {"FifoWithAReader",
     [](const ScratchDir& dir) {
         Target t;
         t.path = dir.File("fifo");
         if (mkfifo(t.path.c_str(), 0600) != 0) {
             t.why = "cannot make a FIFO here";
             return t;
         }
         auto got = std::make_shared<std::string>();
         auto reader = std::make_shared<std::thread>([path = t.path, got] {
             const int fd = open(path.c_str(), O_RDONLY);
             char buffer[256];
             for (ssize_t n; fd >= 0 && (n = read(fd, buffer, sizeof buffer)) > 0;)
                 got->append(buffer, static_cast<std::size_t>(n));
             close(fd);
         });
         t.check = [path = t.path, got, reader] {
             // A reader still waiting (the save never came) is let go with an end of file.
             const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK);
             if (fd >= 0)
                 close(fd);
             reader->join();
             EXPECT_EQ(*got, kNewInFile);
             struct stat st;
             ASSERT_EQ(stat(path.c_str(), &st), 0);
             EXPECT_TRUE(S_ISFIFO(st.st_mode));
         };
         return t;
     }},
    // As "-o /dev/stdout" with standard output sent to a file.
    {"LinkThroughProcToAnOpenFile",
     [](const ScratchDir& dir) {
         Target t = FileWithOld(dir, "out.txt");
         const int fd = open(t.path.c_str(), O_WRONLY);
         const std::string text = "/proc/self/fd/" + std::to_string(fd);
         t.path = dir.File("stdout");
         t.why = MakeSymbolicLink(text, t.path);
         t.check = [fd, link = t.path, text] {
             close(fd);
             EXPECT_EQ(std::filesystem::read_symlink(link).string(), text);
         };
         return t;
     }},
    {"RootOverAUsersFile",
     [](const ScratchDir& dir) {
         Target t = FileWithOld(dir, "colors.h");
         t.why = NeedsRoot();
         const uid_t user = 65534;
         const gid_t group = 65534;
         if (t.why.empty() &&
             (chown(t.path.c_str(), user, group) != 0 || chmod(t.path.c_str(), 0640) != 0))
             t.why = "cannot give the file away";
         t.check = [path = t.path, user, group] {
             struct stat st;
             ASSERT_EQ(stat(path.c_str(), &st), 0);
             EXPECT_EQ(st.st_uid, user);
             EXPECT_EQ(st.st_gid, group);
             EXPECT_EQ(st.st_mode & 07777, 0640u);
         };
         return t;
     }},
#endif
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Names of temporary files anywhere under the folder.
std::vector<std::string> TemporaryFilesIn(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::u8path(folder))) {
        const std::string name = entry.path().filename().u8string();
        if (name.find("tintora") != std::string::npos)
            found.push_back(name);
    }
    return found;
}

class SaveTarget : public testing::TestWithParam<Case> {};

TEST_P(SaveTarget, BytesGoToTheFileThePathLeadsTo) {
    ScratchDir dir;
    Target t = GetParam().make(dir);
    if (!t.why.empty())
        GTEST_SKIP() << t.why;

    CStdioFile file;
    CFileException error;
    const bool opened = file.Open(t.path.c_str(), kCreate, &error);
    if (t.cause != CFileException::none) {
        EXPECT_FALSE(opened);
        EXPECT_EQ(error.m_cause, t.cause);
        EXPECT_EQ(std::string(error.m_strFileName), t.path);
    } else {
        EXPECT_TRUE(opened) << "cause " << error.m_cause << ", system error " << error.m_lOsError;
        if (opened) {
            if (t.twoAtOnce) {
                CStdioFile second;
                EXPECT_TRUE(second.Open(t.path.c_str(), kCreate, &error))
                    << "cause " << error.m_cause << ", system error " << error.m_lOsError;
                second.WriteString(kNew);
                second.Close();
            }
            file.WriteString(kNew);
            file.Close();
        }
        if (!t.bytesAt.empty()) {
            EXPECT_EQ(ReadBytes(t.bytesAt), kNewInFile);
        }
    }
    for (const auto& [name, bytes] : t.kept)
        EXPECT_EQ(ReadBytes(name), bytes) << name;
    if (t.check)
        t.check();
    EXPECT_TRUE(TemporaryFilesIn(dir.Path()).empty());
}

INSTANTIATE_TEST_SUITE_P(EachKind, SaveTarget, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// The folder is the one current at Open, even when it changes before Close (the save dialog
// changes it).
TEST(SaveTargetPath, ARelativePathIsTakenAtOpen) {
    ScratchDir first, second;
    {
        CurrentFolder current;
        ASSERT_TRUE(current.ChangeTo(first.Path()));
        CStdioFile file("colors.h", kCreate);
        ASSERT_TRUE(current.ChangeTo(second.Path()));
        file.WriteString(kNew);
        file.Close();
    }
    EXPECT_EQ(ReadBytes(first.File("colors.h")), kNewInFile);
    EXPECT_TRUE(second.Names().empty());
}

// Only a lack of room makes a failed write a full disk; the rest are input/output errors.
TEST(SaveTargetFailure, OnlyALackOfRoomIsADiskFull) {
    const struct {
        long error;
        bool outOfSpace;
    } cases[] = {
#ifdef _WIN32
        {112, true}, {39, true},  {1295, true}, // disk full, handle disk full, quota exceeded
        {29, false}, {31, false}, {1117, false}, {232, false}, {5, false},
#else
        {ENOSPC, true}, {EDQUOT, true},  {EFBIG, true},   {EIO, false},
        {EPIPE, false}, {EACCES, false}, {EINVAL, false},
#endif
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileBackend::IsOutOfSpace(c.error), c.outOfSpace) << "error " << c.error;
}

// Until Close the new bytes wait in a hidden file beside the target, named after it and the
// program; what takes the target's place is not hidden.
TEST(SaveTargetPath, TheTemporaryFileIsHiddenAndSaysWhoseItIs) {
    ScratchDir dir;
    const std::string target = dir.File("colors.h");
    CStdioFile file(target.c_str(), kCreate);
    file.WriteString(std::string(3 * CStdioFile::kBufferSize, 'x').c_str());
    const std::vector<std::string> names = dir.Names();
    ASSERT_EQ(names.size(), 1u);
    const std::string& temp = names[0];
    EXPECT_NE(temp.find("colors.h"), std::string::npos) << temp;
    EXPECT_NE(temp.find("tintora"), std::string::npos) << temp;
#ifdef _WIN32
    const auto attributes = [](const std::string& path) {
        return GetFileAttributesW(std::filesystem::u8path(path).wstring().c_str());
    };
    EXPECT_TRUE(attributes(dir.File(temp)) & FILE_ATTRIBUTE_HIDDEN) << temp;
    file.Close();
    EXPECT_FALSE(attributes(target) & FILE_ATTRIBUTE_HIDDEN);
#else
    EXPECT_EQ(temp[0], '.') << temp;
    file.Close();
#endif
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"colors.h"});
}

#ifndef _WIN32
// A save killed before its end leaves a hidden file that names the target and the program.
TEST(SaveTargetKilled, LeavesAHiddenFileThatSaysWhoseItIs) {
    ScratchDir dir;
    WriteBytes(dir.File("colors.h"), kOld);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CStdioFile file(dir.File("colors.h").c_str(), kCreate);
        file.WriteString(std::string(3 * CStdioFile::kBufferSize, 'x').c_str());
        _exit(0); // no destructor runs, as when killed
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(ReadBytes(dir.File("colors.h")), kOld);
    const std::vector<std::string> names = dir.Names();
    ASSERT_EQ(names.size(), 2u);
    const std::string& left = names[0] == "colors.h" ? names[1] : names[0];
    EXPECT_EQ(left[0], '.') << left;
    EXPECT_NE(left.find("colors.h"), std::string::npos) << left;
    EXPECT_NE(left.find("tintora"), std::string::npos) << left;
}

// A write that fails for another reason than room (here the far side of a terminal has gone)
// says so with the system's number, and names the file.
TEST(SaveTargetFailure, AnInputOutputErrorIsNotADiskFull) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        GTEST_SKIP() << "no terminals here";
    ScratchDir dir;
    const std::string path = dir.File("terminal");
    ASSERT_EQ(MakeSymbolicLink(ptsname(master), path), "");
    CStdioFile file(path.c_str(), kCreate);
    close(master);
    file.WriteString(kNew);
    try {
        file.Close();
        ADD_FAILURE() << "the write reported success";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::genericException);
        EXPECT_EQ(e.m_lOsError, EIO);
        EXPECT_EQ(std::string(e.m_strFileName), path);
    }
}
#endif

} // namespace
