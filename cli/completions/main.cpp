// tintora-completions: writes tintora-cli's completion script for a shell, or its tables as
// JSON for the checks of the docs, from the tables of commands and options. A build tool, not
// shipped.
#include "completions/CompletionScripts.h"
#include "completions/TablesJson.h"

#include <cstdio>
#include <cstring>
#include <fstream>

int main(int argc, char** argv) {
    const struct {
        const char* what;
        std::string (*text)(const CompletionTable&);
    } kOutputs[] = {{"bash", BashScript},
                    {"zsh", ZshScript},
                    {"fish", FishScript},
                    {"powershell", PowerShellScript},
                    {"tables", [](const CompletionTable&) { return TablesJson(); }}};
    if (argc != 3) {
        std::fprintf(stderr, "usage: tintora-completions bash|zsh|fish|powershell|tables FILE\n");
        return 2;
    }
    CompletionTable table;
    std::string error;
    if (!MakeCompletionTable(table, error)) {
        std::fprintf(stderr, "tintora-completions: %s\n", error.c_str());
        return 1;
    }
    for (const auto& o : kOutputs) {
        if (std::strcmp(argv[1], o.what) != 0)
            continue;
        std::ofstream out(argv[2], std::ios::binary);
        out << o.text(table);
        out.close();
        if (!out) {
            std::fprintf(stderr, "tintora-completions: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "tintora-completions: no '%s' (bash, zsh, fish, powershell, tables)\n",
                 argv[1]);
    return 2;
}
