// tintora-completions: writes tintora-cli's completion script for a shell, from its option
// table. A build tool, not shipped.
#include "CompletionScripts.h"

#include <cstdio>
#include <cstring>
#include <fstream>

int main(int argc, char** argv) {
    const struct {
        const char* shell;
        std::string (*script)(const CompletionTable&);
    } kShells[] = {{"bash", BashScript},
                   {"zsh", ZshScript},
                   {"fish", FishScript},
                   {"powershell", PowerShellScript}};
    if (argc != 3) {
        std::fprintf(stderr, "usage: tintora-completions bash|zsh|fish|powershell FILE\n");
        return 2;
    }
    CompletionTable table;
    std::string error;
    if (!MakeCompletionTable(table, error)) {
        std::fprintf(stderr, "tintora-completions: %s\n", error.c_str());
        return 1;
    }
    for (const auto& s : kShells) {
        if (std::strcmp(argv[1], s.shell) != 0)
            continue;
        std::ofstream out(argv[2], std::ios::binary);
        out << s.script(table);
        out.close();
        if (!out) {
            std::fprintf(stderr, "tintora-completions: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "tintora-completions: no shell '%s' (bash, zsh, fish, powershell)\n",
                 argv[1]);
    return 2;
}
