#pragma once
// The plug-in in cadhost on a drawing of a project of the data folder's solution (its
// additional data the test's), and on a drawing outside every project; the configuration
// loads in full.

#include <filesystem>
#include <string>

#include "platform/testing/FileBytes.h"
#include "warmline/tests/PluginSession.h"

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
        kest::testing::WriteBytes(data() / "Проекты.xml",
                                  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<solution>\r\n"
                                  "<project name=\"Сеть\">\r\n<path>" +
                                      projectFile.string() +
                                      "</path>\r\n</project>\r\n</solution>\r\n");
        // The configuration loads no further without a specification settings file.
        kest::testing::WriteBytes(data() / "Спецификация.xml",
                                  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<products/>\n");
    }

    void WriteProject(const std::string& additionalData) const {
        kest::testing::WriteBytes(
            projectFile,
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<project>\n"
            "<info><description/><timeshtamp/></info>\n"
            "<stamp><develop/><zav-group/><glav-spec/><nach-otdela/><n-control/><gip/><code/>"
            "<project1/><project2/><desc1/><desc2/><name1/><name2/><stadia/><list/><listov/>"
            "<company1/><company2/></stamp>\n"
            "<files><file name=\"план.dxf\" path=\"" +
                listed.string() + "\" desc=\"\"/></files>\n<add-data>" + additionalData +
                "</add-data>\n</project>\n");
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
