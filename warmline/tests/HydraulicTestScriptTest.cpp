// The developers' hydraulic test in cadhost: a project's base model calculated consumer by
// consumer through the runner beside the plug-in and the Zulu component's double.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/FileBytes.h"
#include "platform/testing/ScopedEnv.h"
#include "warmline/tests/TestCommandsSession.h"
#include "warmline/tests/ZuluDoubleServer.h"

namespace {

// A drawing of a project of the data folder's solution, with the example base model cut to
// three consumers beside the project file.
class HydraulicScript : public warmlinetest::TestCommandsScript {
protected:
    // The order matters: the project's folder has to exist before the drawing is saved into it,
    // and the project file names that drawing by its full path. The solution in the data folder
    // then names the project file, which is how an opened drawing leads to its project.
    void SetUp() override {
        TestCommandsScript::SetUp();
        std::filesystem::create_directories(project);
        const auto made = Run(KEST_WARMLINE, {"--save", drawing.string()});
        ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
        kest::testing::WriteBytes(
            project / "Сеть.prj",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<project>\n"
            "<info><description/><timeshtamp/></info>\n"
            "<stamp><develop/><zav-group/><glav-spec/><nach-otdela/><n-control/><gip/><code/>"
            "<project1/><project2/><desc1/><desc2/><name1/><name2/><stadia/><list/><listov/>"
            "<company1/><company2/></stamp>\n"
            "<files><file name=\"план.dxf\" path=\"" +
                drawing.string() + "\" desc=\"\"/></files>\n<add-data/>\n</project>\n");
        kest::testing::WriteBytes(data() / "Проекты.xml",
                                  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<solution>\r\n"
                                  "<project name=\"Сеть\">\r\n<path>" +
                                      (project / "Сеть.prj").string() +
                                      "</path>\r\n</project>\r\n</solution>\r\n");
        // Three consumers keep the run short and fix the record numbers the tests below expect.
        const auto cut = Check({"model", std::string(KEST_EXAMPLE_DATA) + "/Модель.xml",
                                (project / "Модель.xml").string(), "3"});
        ASSERT_EQ(cut.exitCode, 0) << cut.output << cut.errors;
    }

    // `module` lets a test load a copy of the plug-in from another folder. The answers come after
    // the choice of the calculation, and the exit code is left to the caller.
    kest::testing::ProgramResult Calculate(const std::string& module = KEST_WARMLINE,
                                           const std::string& answers = "") const {
        Script("WL_TEST_CMDS\nкОнструкторскийрасчет\n" + answers);
        return Run(module, {"--echo", "--open", drawing.string()});
    }

    // The Zulu component's double serves the runner, reporting what the script says.
    void RegisterDouble(const std::string& script) const {
        // Has to be called before Calculate. An empty script makes the double report no error.
        warmlinetest::RegisterZuluDouble(doubleScript, script);
    }

    // The records of the exchange file by their numbers.
    std::string ExchangeIds() const {
        // Read from the file left in the project's folder after the run, so it shows only the last
        // exchange and not those before it.
        const auto read = Check({"ids", (project / "ГидроРасчет.xml").string()});
        EXPECT_EQ(read.exitCode, 0) << read.output << read.errors;
        return read.output;
    }

    std::filesystem::path project = folder / "Проект";
    std::filesystem::path drawing = project / "план.dxf";
    std::filesystem::path doubleScript = folder / "double.txt";
    // Declared after `doubleScript`, because members are initialised in order and this one takes
    // its path. The variable stays set as long as the fixture lives.
    kest::testing::ScopedEnv scripted{"KEST_ZULU_DOUBLE_SCRIPT", doubleScript.string()};
};

// The name and the path of the project file both come from the project found for the opened
// drawing.
TEST_F(HydraulicScript, TheApplicationTestPrintsTheProjectsName) {
    Script("WL_TEST_APPLICATION\n");
    const auto result = Run(KEST_WARMLINE, {"--open", drawing.string()});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("\nСеть [" + (project / "Сеть.prj").string() + "]\n"),
              std::string::npos)
        << result.output;
}

TEST_F(HydraulicScript, WithoutTheRunnerBesideThePlugInTheBoxSaysSo) {
    const std::filesystem::path alone = folder / "alone" / "Warmline.arx";
    std::filesystem::create_directories(alone.parent_path());
    // Only the plug-in is copied, so the folder has no ZuluRunner.exe beside it.
    std::filesystem::copy_file(KEST_WARMLINE, alone);
    // Points to the folder of the original plug-in, whose neighbours the copy doesn't have beside
    // it.
    kest::testing::ScopedEnv siblings("KEST_MODULE_PATH",
                                      std::filesystem::path(KEST_WARMLINE).parent_path().string());
    const auto result = Calculate(alone.string(), "[OK]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // The box is echoed under the application's name.
    const std::string box = "[Kest] Файл не найден:\t\"" +
                            (alone.parent_path() / "ZuluRunner.exe").string() + "\": [OK]";
    EXPECT_NE(result.output.find(box), std::string::npos) << result.output;
}

TEST_F(HydraulicScript, ThreeConsumersAreCalculatedOneAfterTheOther) {
    RegisterDouble("");
    const auto result = Calculate();
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // Each search starts at the previous hit, so the consumers have to appear in this order and
    // not merely somewhere in the output.
    std::size_t at = 0;
    for (const char* consumer : {"Жилой дом, ул. Лесная, 5", "Школа №3", "Детский сад №12"}) {
        at = result.output.find(std::string("\nРезультаты по потребителю: ") + consumer +
                                    "\nРасчетный диаметр подающего тр-да: ",
                                at);
        ASSERT_NE(at, std::string::npos) << consumer << "\n" << result.output;
    }
    EXPECT_NE(result.output.find("\nРасчетный диаметр обратного тр-да: "), std::string::npos);
    // The last consumer's records are numbered 7 to 9; the system record has no element.
    EXPECT_EQ(ExchangeIds(), "7 8 9 -1\n");
}

// The 2 in the double's line comes back as the element's ID in the printed message and as the
// system record's element in the exchange file.
TEST_F(HydraulicScript, AnErrorOfTheCalculationIsPrintedWithItsElementAndStopsTheTest) {
    RegisterDouble("error 5 2 0 0 Ошибка расчета\n");
    const auto result = Calculate();
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("\n Отсутствуют данные по объекту в элементе с ID:2"),
              std::string::npos)
        << result.output;
    EXPECT_EQ(result.output.find("Результаты по потребителю"), std::string::npos);
    // Records 1 to 3 belong to the first consumer. Had the test gone on, the file would hold 4 to
    // 6 or 7 to 9 instead.
    EXPECT_EQ(ExchangeIds(), "1 2 3 2\n");
}

}  // namespace
