#pragma once
// The plug-in in cadhost for the developers' test command, with the checks of
// test_commands.py at hand.

#include <filesystem>
#include <string>
#include <vector>

#include "warmline/tests/PluginSession.h"

namespace warmlinetest {

class TestCommandsScript : public warmlinetest::PluginSession {
protected:
    static kest::testing::ProgramResult Python(const std::string& script,
                                               const std::vector<std::string>& arguments) {
        std::vector<std::string> line = {"/usr/bin/python3", script};
        line.insert(line.end(), arguments.begin(), arguments.end());
        return kest::testing::RunProgram(line, std::chrono::seconds(120));
    }
    static kest::testing::ProgramResult Check(const std::vector<std::string>& arguments) {
        return Python(std::string(KEST_TEST_SCRIPTS) + "/test_commands.py", arguments);
    }

    // Every prompt, dialog and box echoed; the drawing saved afterwards.
    kest::testing::ProgramResult RunTests(const std::string& lines,
                                          std::vector<std::string> more = {}) const {
        Script(lines);
        more.insert(more.end(), {"--echo", "--save", saved.string()});
        return Run(KEST_WARMLINE, more);
    }

    std::filesystem::path saved = folder / "saved.dxf";
};

}  // namespace warmlinetest
