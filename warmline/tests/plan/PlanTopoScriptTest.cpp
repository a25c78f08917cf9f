// WL_INTERSECTION's import and WL_AUTO_CHECK in cadhost on plans written by ezdxf
// (topo_plan.py): the plug-in is run from a copy of its folder named in Cyrillic, beside which
// the importers must still be found, and the saved intersections are read by ezdxf.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/ScopedEnv.h"
#include "warmline/tests/PlanScriptSession.h"

namespace {

namespace fs = std::filesystem;

class PlanTopoScript : public warmlinetest::PlanScriptSession {
protected:
    PlanTopoScript() : PlanScriptSession("topo_plan.py", "plan.dxf") {}

    // The plug-in alone in its folder, its siblings found where the build put them.
    fs::path CopiedPlugIn() const {
        const fs::path plugIn = folder / "Плагин Тепловые сети" / "Warmline.arx";
        fs::create_directories(plugIn.parent_path());
        fs::copy_file(KEST_WARMLINE, plugIn);
        return plugIn;
    }

    std::string RunFrom(const fs::path& plugIn, const std::string& lines, bool echo = false) const {
        Script(lines);
        std::vector<std::string> more = {"--open", written.string(), "--save", saved.string()};
        if (echo) more.push_back("--echo");
        const kest::testing::ProgramResult run = Run(plugIn.string(), more);
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        return run.output;
    }

    kest::testing::ScopedEnv siblings{"KEST_MODULE_PATH",
                                      fs::path(KEST_WARMLINE).parent_path().string()};
};

TEST_F(PlanTopoScript, WithoutAnImporterTheImportSaysWhichIsMissing) {
    ASSERT_EQ(Plan("credo", written).exitCode, 0);
    const fs::path plugIn = CopiedPlugIn();
    EXPECT_NE(
        RunFrom(plugIn, "WL_INTERSECTION\nИмпортировать")
            .find("\nНе найден компонент для импорта топографических объектов программы CREDO "
                  "\"Топоплан\""),
        std::string::npos);
    // The enabler loads, but no Topoplan importer stands beside it.
    fs::copy_file(KEST_TOPOPLAN_ENABLER, plugIn.parent_path() / "TopoplanObj.dbx");
    EXPECT_NE(RunFrom(plugIn, "WL_INTERSECTION\nИмпортировать")
                  .find("\nНе найден компонент для импорта топографических объектов программы "
                        "\"Топоплан2011\""),
              std::string::npos);
}

// CREDO's lines run along the x axis from the origin, all of them across the trace at x = 5:
// each placed intersection replaces the one before it there.
TEST_F(PlanTopoScript, CredosLinesAcrossATraceLeaveOneIntersectionAtTheCrossing) {
    ASSERT_EQ(Plan("credo", written).exitCode, 0);
    const fs::path plugIn = CopiedPlugIn();
    fs::copy_file(KEST_CREDO_IMPORT, plugIn.parent_path() / "CredoImport.dll");
    const std::string output = RunFrom(plugIn, "WL_INTERSECTION\nИмпортировать");
    const std::size_t placed = output.find("\nРасставлено ");
    ASSERT_NE(placed, std::string::npos) << output;
    EXPECT_NE(output.substr(placed, 16), "\nРасставлено 0 ") << output;
    const kest::testing::ProgramResult inspected = Plan("inspect", saved);
    ASSERT_EQ(inspected.exitCode, 0) << inspected.errors;
    EXPECT_EQ(inspected.output.substr(0, 4), "5 0 ") << inspected.output;
    EXPECT_EQ(inspected.output.find('\n'), inspected.output.size() - 1) << inspected.output;
}

// The line runs through the vertex the two segments share: one dialog, an intersection on
// each segment at that place.
TEST_F(PlanTopoScript, ArrangingAtASharedVertexGivesTwoIntersectionsThere) {
    ASSERT_EQ(Plan("arrange", written).exitCode, 0);
    // The configuration is read whole, with the data folder's clearance rules.
    fs::copy(std::string(KEST_TEST_SCRIPTS) + "/data", data(), fs::copy_options::recursive);
    fs::copy_file(KEST_INTERSECTION_RULES, data() / "Пересечения.xml",
                  fs::copy_options::overwrite_existing);
    const std::string output = RunFrom(
        KEST_WARMLINE, "WL_INTERSECTION\nРасставить\n5,-5\n\n[OK] 152=В 146=Водопровод 105=200");
    EXPECT_NE(output.find("\nРасставлено 2 пересечений."), std::string::npos) << output;
    const kest::testing::ProgramResult inspected = Plan("inspect", saved);
    ASSERT_EQ(inspected.exitCode, 0) << inspected.errors;
    EXPECT_EQ(inspected.output, "10 0 В Водопровод\n10 0 В Водопровод\n");
}

TEST_F(PlanTopoScript, TheAutomaticCheckEndsWithItsMessage) {
    ASSERT_EQ(Plan("ends", written).exitCode, 0);
    const std::string output = RunFrom(KEST_WARMLINE, "WL_AUTO_CHECK");
    EXPECT_NE(output.find("\nПроверка завершена."), std::string::npos) << output;
}

TEST_F(PlanTopoScript, EscapeAtTheDeviceKeywordsAborts) {
    ASSERT_EQ(Plan("ends", written).exitCode, 0);
    const std::string output = RunFrom(KEST_WARMLINE, "WL_DEVICE\n\x1b");
    EXPECT_NE(output.find("\nКоманда прервана пользователем."), std::string::npos) << output;
    EXPECT_EQ(output.find("ещё не реализована"), std::string::npos) << output;
}

// Enter takes "Создать": the device library offers its choice of a device.
TEST_F(PlanTopoScript, EnterAtTheDeviceKeywordsStartsTheInsertion) {
    ASSERT_EQ(Plan("ends", written).exitCode, 0);
    const std::string output = RunFrom(KEST_WARMLINE, "WL_DEVICE\n\n[Cancel]", true);
    // 117: the device library's choice of a device.
    EXPECT_NE(output.find("[Создать/Вид/Компоновка]: <Создать> \ndialog 117: [Cancel]"),
              std::string::npos)
        << output;
}

}  // namespace
