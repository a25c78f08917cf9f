#pragma once
// A plug-in session on a plan that a Python script of the tests writes and inspects: the
// script is run as `script mode drawing`, the plug-in opens the written drawing, runs the
// command lines and saves it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "warmline/tests/PluginSession.h"

namespace warmlinetest {

class PlanScriptSession : public PluginSession {
protected:
    PlanScriptSession(const char* script, const char* planFile)
        : written(folder / planFile), m_script(std::string(KEST_TEST_SCRIPTS) + "/" + script) {}

    kest::testing::ProgramResult Plan(const std::string& mode,
                                      const std::filesystem::path& drawing) const {
        return kest::testing::RunProgram({"/usr/bin/python3", m_script, mode, drawing.string()},
                                         std::chrono::seconds(120));
    }

    // The saved drawing as the script inspects it.
    std::string RunAndInspect(const std::string& lines) const { return RunAndRead(lines).second; }
    // The run's output (more cadhost switches after the drawing's) and the saved drawing as
    // the script inspects it.
    std::pair<std::string, std::string> RunAndRead(
        const std::string& lines, const std::vector<std::string>& more = {}) const {
        Script(lines);
        std::vector<std::string> arguments{"--open", written.string(), "--save", saved.string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        const kest::testing::ProgramResult run = Run(KEST_WARMLINE, arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        const kest::testing::ProgramResult inspected = Plan("inspect", saved);
        EXPECT_EQ(inspected.exitCode, 0) << inspected.errors;
        return {run.output, inspected.output};
    }

    std::filesystem::path written;
    std::filesystem::path saved = folder / "saved.dxf";

private:
    std::string m_script;
};

}  // namespace warmlinetest
