#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/testing/RunProgram.h"
#include "warmline/tests/DrawableSectionLibrary.h"
#include "warmline/tests/ProjectSession.h"

namespace {

// The model views on a project drawing without traces: no model is built, so each view
// tells why and draws nothing.
class ModelViewsScript : public warmlinetest::ProjectSession {
protected:
    std::string Output(const std::string& command, const std::string& answers = "") {
        const kest::testing::ProgramResult result = Command(command, listed, answers);
        EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
        return result.output;
    }
};

TEST_F(ModelViewsScript, TheGraphAndDeviceViewsStopWhereTheProjectModelFails) {
    for (const char* command : {"ВЛ_3Д_OCИ", "ВЛ_3Д_СЕТИ"}) {
        SCOPED_TRACE(command);
        const std::string output = Output(command);
        EXPECT_NE(output.find("Не удалось собрать полную модель проекта!"), std::string::npos)
            << output;
        EXPECT_EQ(output.find("Не удалось создать 3Д вид модели сетей!"), std::string::npos);
    }
}

TEST_F(ModelViewsScript, TheContourViewNeedsAModelBeforeItAsksForThePoint) {
    const std::string output = Output("ВЛ_3Д_ТРАССА");
    EXPECT_NE(output.find("Не удалось собрать модель профиля"), std::string::npos) << output;
    EXPECT_EQ(output.find("Укажите точку вставки контуров:"), std::string::npos);
}

TEST_F(ModelViewsScript, TheSupportTestEndsWithThePickersWordOnADrawingWithoutSupports) {
    const std::string output = Output("WL_TEST_SUPPORT");
    EXPECT_NE(output.find("На чертеже нет скользящих опор."), std::string::npos) << output;
    EXPECT_EQ(output.find("Маркировка:"), std::string::npos);
}

// The views on a project whose plan, written by ezdxf, has an L-shaped trace with supports.
class TracedProjectScript : public ModelViewsScript {
protected:
    void WritePlan(const std::string& section) const {
        const kest::testing::ProgramResult written = kest::testing::RunProgram(
            {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/traced_project.py", "write",
             listed.string(), section},
            std::chrono::seconds(120));
        ASSERT_EQ(written.exitCode, 0) << written.errors;
    }

    // The command run on the plan and saved; model space's entities as ezdxf reads them.
    std::string SavedEntities(const std::string& command, const std::string& answers = "") {
        Script(command + "\n" + answers);
        const kest::testing::ProgramResult run =
            Run(KEST_WARMLINE, {"--open", listed.string(), "--save", saved.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        printed = run.output;
        const kest::testing::ProgramResult read = kest::testing::RunProgram(
            {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/traced_project.py", "entities",
             saved.string()},
            std::chrono::seconds(120));
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        return read.output;
    }

    // The script lines that draw section "12" of the library (Т1 and Т2) beside the trace.
    std::string DrawnSection() const {
        warmlinetest::WriteDrawableSectionLibrary(data());
        return "WL_TRACE_CUT\n[OK@175] ?224=\"Разрез 12\" 219=12\n300,300\n";
    }

    std::filesystem::path saved = folder / "saved.dxf";
    std::string printed;
    static constexpr const char* kPlan = "INSERT 0\nINSERT 0\nLINE 0\nLINE 0\n";
};

// Without the section's cross-section the project's model builds but gives no graph: the
// views say so and draw nothing.
TEST_F(TracedProjectScript, TheGraphAndDeviceViewsStopAtTheMissingCrossSection) {
    WritePlan("12");
    for (const char* command : {"WL_3D_AXIS", "WL_3D_NETS"}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(SavedEntities(command), kPlan);
        EXPECT_EQ(printed.find("Не удалось собрать полную модель проекта!"), std::string::npos)
            << printed;
        EXPECT_NE(printed.find("Не удалось получить информацию из разреза трассы 12 по текущему "
                               "чертежу."),
                  std::string::npos)
            << printed;
        EXPECT_NE(printed.find("\nНе удалось выполнить трассировку модели!"), std::string::npos);
        EXPECT_EQ(printed.find("Не удалось создать 3Д вид модели сетей!"), std::string::npos);
    }
}

// A plan without profiles has no contours to move to the picked point.
TEST_F(TracedProjectScript, TheContourViewOfAPlanWithoutProfilesDrawsNothing) {
    WritePlan("12");
    EXPECT_EQ(SavedEntities("WL_3D_TRACE", "500,500\n"), kPlan);
    EXPECT_EQ(printed.find("Не удалось собрать модель профиля"), std::string::npos) << printed;
}

// With the section drawn, the model finds its cross-section; the plan has no profile, so no
// run has marks and no graph is traced.
TEST_F(TracedProjectScript, TheGraphViewsFindADrawnSectionAndStopWithoutMarks) {
    WritePlan("12");
    const std::string section = DrawnSection();
    const std::string drawn = SavedEntities(section);
    EXPECT_NE(drawn, kPlan);
    for (const char* command : {"WL_3D_AXIS", "WL_3D_NETS"}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(SavedEntities(section + command), drawn);
        EXPECT_EQ(printed.find("Не удалось получить информацию из разреза трассы"),
                  std::string::npos)
            << printed;
        EXPECT_NE(printed.find("\nНе удалось выполнить трассировку модели!"), std::string::npos)
            << printed;
    }
}

struct SupportAnswer {
    const char* section;
    const char* pick;
    const char* printed;
    // Section "12" drawn before the command.
    bool drawn = false;
};

class SupportTestAnswers : public TracedProjectScript,
                           public testing::WithParamInterface<SupportAnswer> {};

// Each check before the printout stops the command with its own words.
TEST_P(SupportTestAnswers, StopWithTheirWords) {
    WritePlan(GetParam().section);
    const std::string before = GetParam().drawn ? DrawnSection() : "";
    const std::string output =
        Output(before + "WL_TEST_SUPPORT", std::string(GetParam().pick) + "\n");
    EXPECT_NE(output.find(GetParam().printed), std::string::npos) << output;
    EXPECT_EQ(output.find("Маркировка:"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, SupportTestAnswers,
    testing::Values(
        SupportAnswer{"12", "50,30",
                      "\nНе удалось найти сегмент трассы на котором установлена выбранная опора."},
        SupportAnswer{"", "50,0",
                      "\nДля сегмента трассы, на котором установлена опора не заданно сечение."},
        SupportAnswer{"12", "50,0",
                      "\nНе удалось получить информацию из разреза трассы 12 по текущему "
                      "чертежу."},
        SupportAnswer{"12", "50,0",
                      "\nНе удалось получить отметку на оси трассы в точке установки опоры!",
                      true}));

}  // namespace
