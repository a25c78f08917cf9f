// The developers' cross-section template test in cadhost, over a library the plug-in can
// draw: leaving the editor draws and writes nothing; a project it ends on is drawn at the
// origin at its scale (read back by ezdxf) and the projects file written again (xmllint);
// a projects file that cannot be written is named.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/RunProgram.h"
#include "warmline/tests/DrawableSectionLibrary.h"
#include "warmline/tests/TestCommandsSession.h"

namespace {

using kest::testing::ReadBytes;

constexpr const char* kStep = "WL_TEST_CMDS\nКонструкторАрматуры\nШаблоныПроектов\n";
constexpr const char* kMark = "<!-- written by hand -->";

class TraceCutTemplatesScript : public warmlinetest::TestCommandsScript {
protected:
    void SetUp() override {
        TestCommandsScript::SetUp();
        warmlinetest::WriteDrawableSectionLibrary(data());
        // A comment the writer does not keep shows whether the file was written again.
        std::string projects = ReadBytes(Projects());
        projects.insert(projects.find("<projects>"), std::string(kMark) + "\n");
        kest::testing::WriteBytes(Projects(), projects);
    }

    std::filesystem::path Projects() const {
        return data() / "Разрезы трасс" / "Сечения трассы.xml";
    }
    std::string Drawn() const {
        const auto read = Check({"drawn", saved.string()});
        EXPECT_EQ(read.exitCode, 0) << read.output << read.errors;
        return read.output;
    }
    // Every x of the drawn entities' points, in order.
    static std::vector<double> Xs(const std::string& drawn) {
        std::vector<double> xs;
        const std::regex point("(-?[0-9]+\\.[0-9]+),-?[0-9]+\\.[0-9]+");
        for (auto at = std::sregex_iterator(drawn.begin(), drawn.end(), point);
             at != std::sregex_iterator(); ++at)
            xs.push_back(std::stod((*at)[1].str()));
        return xs;
    }
    static kest::testing::ProgramResult Lint(const std::vector<std::string>& arguments) {
        std::vector<std::string> line = {"xmllint"};
        line.insert(line.end(), arguments.begin(), arguments.end());
        return kest::testing::RunProgram(line);
    }
};

// Without templates and projects the editor has no project to end on.
TEST_F(TraceCutTemplatesScript, LeavingTheEditorWithoutAProjectDrawsAndWritesNothing) {
    std::filesystem::remove(data() / "Разрезы трасс" / "Шаблоны сечений трассы.xml");
    kest::testing::WriteBytes(Projects(),
                              std::string("<?xml version=\"1.0\"?>\n") + kMark + "\n<projects/>\n");
    const std::string before = ReadBytes(Projects());
    const auto result = RunTests(std::string(kStep) + "[Cancel@175]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("\nНе найден проект!"), std::string::npos) << result.output;
    EXPECT_EQ(ReadBytes(Projects()), before);
    EXPECT_EQ(Drawn(), "");
}

TEST_F(TraceCutTemplatesScript, TheChosenProjectIsDrawnAtTheOriginAndTheFileWrittenAgain) {
    const auto result = RunTests(std::string(kStep) + "[OK@175] ?224=\"Разрез 12\" 217=1\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(result.output.find("Не найден проект"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("Проект не нарисован"), std::string::npos) << result.output;
    const std::string drawn = Drawn();
    // The pipes' views, their axes and notes and the channel's dimension, from x = 0.
    EXPECT_NE(drawn.find("INSERT "), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("DIMENSION "), std::string::npos) << drawn;
    const std::vector<double> xs = Xs(drawn);
    ASSERT_FALSE(xs.empty()) << drawn;
    EXPECT_NEAR(*std::min_element(xs.begin(), xs.end()), 0.0, 1e-9) << drawn;

    const std::string written = ReadBytes(Projects());
    EXPECT_EQ(written.find(kMark), std::string::npos) << written;
    const auto wellFormed = Lint({"--noout", Projects().string()});
    EXPECT_EQ(wellFormed.exitCode, 0) << wellFormed.errors;
    const auto names = Lint({"--xpath", "string(/projects/project/@name)", Projects().string()});
    EXPECT_EQ(names.output, "Разрез 12\n");
}

// Each press of the down key takes the next scale, and past the last it stays there: 1, 10,
// 20, 50. The project is then drawn at 1:50, its widths a fiftieth of those at 1:1.
TEST_F(TraceCutTemplatesScript, TheEditorOffersItsFourScalesInOrder) {
    auto result = RunTests(std::string(kStep) + "[OK@175] ?224=\"Разрез 12\" 217=1\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    const std::vector<double> full = Xs(Drawn());
    warmlinetest::WriteDrawableSectionLibrary(data());
    result = RunTests(std::string(kStep) +
                      "[OK@175] ?224=\"Разрез 12\" 217=1 217={Down} ?217=10 217={Down} ?217=20 "
                      "217={Down} ?217=50 217={Down} ?217=50\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    const std::vector<double> fiftieth = Xs(Drawn());
    ASSERT_EQ(fiftieth.size(), full.size());
    ASSERT_FALSE(full.empty());
    // The notes keep their paper size at any scale, so the drawing's place at the origin may
    // shift; the drawn geometry's spacing is what scales.
    for (std::size_t at = 0; at < full.size(); ++at)
        EXPECT_NEAR(fiftieth[at] - fiftieth[0], (full[at] - full[0]) / 50.0, 2e-3) << at;
}

// The projects file is made larger than any other file the run writes, and the largest file
// size allowed lies between.
TEST_F(TraceCutTemplatesScript, AProjectsFileThatCannotBeWrittenIsNamedAndKept) {
    Script("");
    ASSERT_EQ(Run(KEST_WARMLINE).exitCode, 0);
    std::uintmax_t largest = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data()))
        if (entry.is_regular_file()) largest = std::max(largest, entry.file_size());
    const std::uintmax_t limit = largest + 65536;
    std::string projects = ReadBytes(Projects());
    const std::string project = projects.substr(
        projects.find("<project "), projects.find("</projects>") - projects.find("<project "));
    for (int copy = 0; projects.size() < 2 * limit; ++copy) {
        std::string named = project;
        named.replace(named.find("Разрез 12"), std::string("Разрез 12").size(),
                      "Копия " + std::to_string(copy));
        projects.insert(projects.find("</projects>"), named);
    }
    kest::testing::WriteBytes(Projects(), projects);

    Script(std::string(kStep) + "[OK@175] ?224=\"Разрез 12\" 217=1\n");
    kest::testing::ProgramResult result;
    {
        const kest::testing::FileSizeLimit lowered(limit);
        result = Run(KEST_WARMLINE, {"--echo"});
    }
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("\nНе удалось записать файл " + DataText() +
                                 "Разрезы трасс\\Сечения трассы.xml"),
              std::string::npos)
        << result.output;
    EXPECT_EQ(ReadBytes(Projects()), projects);
}

}  // namespace
