// WL_TEST_PXFCALC in cadhost from a copy of the plug-in, beside which the test puts the
// calculation module or another one under its name.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/RunProgram.h"
#include "platform/testing/ScopedEnv.h"
#include "warmline/tests/ProjectSession.h"

namespace {

namespace fs = std::filesystem;

class TestPxfCalcScript : public warmlinetest::ProjectSession {
protected:
    // The plug-in is copied into a folder of its own, so each test decides whether a calculation
    // module lies beside it.
    void SetUp() override {
        ProjectSession::SetUp();
        fs::create_directories(plugIn.parent_path());
        fs::copy_file(KEST_WARMLINE, plugIn);
    }

    std::string Output(const fs::path& drawing) {
        Script("WL_TEST_PXFCALC\n");
        const kest::testing::ProgramResult run =
            Run(plugIn.string(), {"--open", drawing.string(), "--echo"});
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        // From the path line on: the start-up's own lines come before.
        const std::size_t from = run.output.find("Путь к модулю: ");
        // If the path line is missing, the failure is recorded and the whole output returned, so
        // the caller's own messages still show what was printed.
        EXPECT_NE(from, std::string::npos) << run.output;
        return from == std::string::npos ? run.output : run.output.substr(from);
    }

    // The copy throws if the module is already there, so call this once per test.
    void PutModule(const char* file) const {
        fs::copy_file(file, plugIn.parent_path() / "TestPXFCalc.dll");
    }

    // The test's calculation module leaves this file beside the plug-in when it runs.
    bool ModuleRan() const { return fs::exists(plugIn.parent_path() / "runs.txt"); }

    // The folder name has spaces and Cyrillic letters, so the module's path is tried with both.
    // pathLine is built from this member and must stay declared after it.
    fs::path plugIn = folder / "Плагин Тепловые сети" / "Warmline.arx";
    std::string pathLine = "Путь к модулю: " + (plugIn.parent_path() / "TestPXFCalc.dll").string();
    // The copy has left its neighbours behind; this names the original folder as the place to look
    // for them.
    kest::testing::ScopedEnv siblings{"KEST_MODULE_PATH",
                                      fs::path(KEST_WARMLINE).parent_path().string()};
};

TEST_F(TestPxfCalcScript, WithoutTheModuleOnlyThePathAndTheMissingComponentAreTold) {
    // The answer is the same inside and outside a project, so the module is looked for before the
    // project is.
    for (const fs::path& drawing : {listed, other}) {
        const std::string output = Output(drawing);
        // Searching backwards from position 0 matches only at the start, so nothing may stand
        // between the path and the message.
        EXPECT_EQ(output.rfind(pathLine + "\nКомпонент для расчетов не найден!", 0), 0u) << output;
        EXPECT_EQ(output.find("PXF-модели"), std::string::npos) << output;
        EXPECT_EQ(output.find("трассировку"), std::string::npos) << output;
    }
}

TEST_F(TestPxfCalcScript, AModuleWithoutTheEntryIsNoCalculationComponent) {
    // This module is found under the right name but lacks the entry, which gives a different
    // message from a missing file.
    PutModule(KEST_REFUSING_MODULE);
    const std::string output = Output(listed);
    EXPECT_EQ(output.rfind(pathLine + "\nКомпонент для экспорта не найден!", 0), 0u) << output;
    EXPECT_EQ(output.find("PXF-модели"), std::string::npos) << output;
}

TEST_F(TestPxfCalcScript, OutsideAProjectTheModuleIsNotRun) {
    PutModule(KEST_TEST_PXF_CALC);
    const std::string output = Output(other);
    EXPECT_EQ(output.rfind(pathLine + "\nНет активного проекта для построения PXF-модели!", 0), 0u)
        << output;
    EXPECT_FALSE(ModuleRan());
}

// The project's traces have a cross-section the project lacks: the tracing says why it stops.
TEST_F(TestPxfCalcScript, AFailedTracingEndsTheCommandBeforeTheCalculation) {
    // With a working module in place, only the failed tracing can explain that it did not run.
    PutModule(KEST_TEST_PXF_CALC);
    const kest::testing::ProgramResult written = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/traced_project.py", "write",
         listed.string(), "12"},
        std::chrono::seconds(120));
    ASSERT_EQ(written.exitCode, 0) << written.errors;
    const std::string output = Output(listed);
    const std::size_t tracing = output.find("\nНе удалось выполнить трассировку модели!");
    EXPECT_NE(tracing, std::string::npos) << output;
    // The search starts at the tracing message, so the order of the two is checked; if the first
    // is missing, this fails too.
    EXPECT_NE(output.find("\nНе удалось собрать модель сетей!", tracing), std::string::npos)
        << output;
    EXPECT_EQ(output.find("тестовый расчет"), std::string::npos) << output;
    EXPECT_FALSE(ModuleRan());
}

}  // namespace
