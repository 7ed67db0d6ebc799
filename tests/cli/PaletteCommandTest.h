#pragma once

#include "RunCli.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// A command of the real program that reads a palette, run on one written to a scratch folder.
class PaletteCommandTest : public testing::Test {
protected:
    PaletteCommandTest(std::string command, const char* outputName)
        : output(dir.File(outputName)), m_command(std::move(command)) {}

    CliResult Run(const std::string& paletteBytes, std::vector<std::string> extra) {
        WriteBytes(palette, paletteBytes);
        std::vector<std::string> args{m_command, palette};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunCli(args);
    }

    // Refused with message at its line, exit status 1, nothing on standard output, and -o
    // FILE as it was: holding old bytes, or still absent.
    void ExpectRefusedWithFileKept(const std::string& paletteBytes, std::vector<std::string> args,
                                   const std::string& message, const std::string& old) {
        args.insert(args.end(), {"-o", output});
        for (bool outputExists : {true, false}) {
            if (outputExists)
                WriteBytes(output, old);
            else
                std::remove(output.c_str());
            const CliResult r = Run(paletteBytes, args);
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, palette + ":" + message + kNl);
            if (outputExists) {
                EXPECT_EQ(ReadBytes(output), old);
            }
            std::vector<std::string> expectedFiles{"palette.txt"};
            if (outputExists)
                expectedFiles.push_back(output.substr(output.find_last_of("/\\") + 1));
            std::sort(expectedFiles.begin(), expectedFiles.end());
            EXPECT_EQ(dir.Names(), expectedFiles);
        }
    }

    ScratchDir dir;
    std::string palette = dir.File("palette.txt");
    std::string output;

private:
    std::string m_command;
};
