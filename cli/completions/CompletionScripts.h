#pragma once

#include "completions/CompletionTable.h"

#include <string>

// The completion script of each shell, made from the table.
std::string BashScript(const CompletionTable& table);
std::string ZshScript(const CompletionTable& table);
std::string FishScript(const CompletionTable& table);
std::string PowerShellScript(const CompletionTable& table);
