#pragma once
// The plug-in in cadhost on a drawing of a project of the data folder's solution (its
// additional data the test's), and on a drawing outside every project; the configuration
// loads in full.

#include <filesystem>
#include <string>
#include <vector>

#include "warmline/tests/PluginSession.h"
#include "warmline/tests/ProjectFiles.h"

namespace warmlinetest {

class ProjectSession : public PluginSession {
protected:
    void SetUp() override {
        PluginSession::SetUp();
        std::filesystem::create_directories(project);
        for (const std::filesystem::path& drawing : {listed, other}) {
            const kest::testing::ProgramResult made =
                Run(KEST_WARMLINE, {"--save", drawing.string()});
            ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
        }
        WriteProject("");
        WriteSolution(data(), projectFile);
    }

    // The project's drawings: the listed one, then `more` in their order.
    void WriteProject(const std::string& additionalData,
                      const std::vector<std::filesystem::path>& more = {}) const {
        std::vector<std::filesystem::path> drawings{listed};
        drawings.insert(drawings.end(), more.begin(), more.end());
        WriteProjectFile(projectFile, drawings, additionalData);
    }

    // Every prompt and dialog echoed with its answer.
    kest::testing::ProgramResult Command(const std::string& command,
                                         const std::filesystem::path& drawing,
                                         const std::string& answers) {
        Script(command + "\n" + answers);
        return Run(KEST_WARMLINE, {"--open", drawing.string(), "--echo"});
    }

    std::filesystem::path project = folder / "Проект";
    std::filesystem::path projectFile = project / "Сеть.prj";
    std::filesystem::path listed = project / "план.dxf";
    std::filesystem::path other = folder / "другой.dxf";
};

}  // namespace warmlinetest
