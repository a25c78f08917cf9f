// The hydraulic calculation command in cadhost on ezdxf plans of a project whose base model
// names its heating system as the calculation asks: the command's early ends, and the
// exchange file it hands the calculation dialog, read back by Python.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/excel/ExcelServer.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/ScopedEnv.h"
#include "warmline/tests/DrawableSectionLibrary.h"
#include "warmline/tests/ProjectSession.h"
#include "warmline/tests/ZuluDoubleServer.h"

namespace {

class HydroCalcScript : public warmlinetest::ProjectSession {
protected:
    void SetUp() override {
        ProjectSession::SetUp();
        Python({"model", std::string(KEST_EXAMPLE_DATA) + "/Модель.xml",
                (project / "Модель.xml").string()});
    }

    std::string Python(const std::vector<std::string>& arguments) const {
        std::vector<std::string> command{"/usr/bin/python3",
                                         std::string(KEST_TEST_SCRIPTS) + "/hydro_plan.py"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const auto result = kest::testing::RunProgram(command, std::chrono::seconds(60));
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.output;
    }

    // The plan with the pump stations, its cross-section "12" drawn first, then the command
    // with the dialog's answers.
    std::string Calculate(const std::string& answers) {
        CopyTestData();
        warmlinetest::WriteDrawableSectionLibrary(data());
        Python({"write", listed.string(), "pumps"});
        const auto result =
            Command("WL_TRACE_CUT\n[OK@175] ?224=\"Разрез 12\" 219=12\n100,200\nВЛ_ГИДРО_РАСЧЕТ",
                    listed, answers);
        EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
        return result.output;
    }

    std::filesystem::path exchange = project / "ГидроРасчет.xml";
};

// The source's vertex 0 and the consumer's 1: the stations are numbered 3 and 4, nearest
// the source first, the pieces from 3 + 2 stations; the system record has no "ID".
constexpr const char* kExchange =
    "1 0 К-1\n6 5 0 3\n4 3 НС-1\n6 6 3 4\n4 4 НС-2\n6 7 4 1\n3 1 1\n"
    "MaxGot=0.00000000 NalTermoLoss=1 NalUseGVS=false NalUseLeaks=false NalUseSoplo=false "
    "PovCalcRo=false PovTermoLoss=1 PovUseFromNal=false PovUseLeaks=false RoObr=1.00000000 "
    "RoPod=1.00000000 StartID=0 error=Фатальная ошибка! Запуск расчета завершился ошибкой. "
    "task=2 taskType=2\n";

TEST_F(HydroCalcScript, TheReportAskedOfAnUncalculatedFileReadsAsAFailedCalculation) {
    const std::string output = Calculate("[3006]\n");
    EXPECT_NE(output.find("\nПроизошла ошибка при выполнении расчета!"), std::string::npos)
        << output;
    EXPECT_EQ(Python({"exchange", exchange.string()}), kExchange);
}

TEST_F(HydroCalcScript, TheDialogClosedCancelsTheCommandAndKeepsTheFile) {
    const std::string output = Calculate("[Закрыть]\n");
    EXPECT_NE(output.find("\nКоманда отменена пользователем!"), std::string::npos) << output;
    EXPECT_EQ(Python({"exchange", exchange.string()}), kExchange);
}

// The stations inside the edge stand on no vertex and have no position; the point objects by
// identifier 0, 1, 3, 4 beside the segments by their begins 0, 3, 4.
TEST_F(HydroCalcScript, ACalculationWithoutAnErrorIsReportedInTheProjectsWorkbook) {
    ASSERT_TRUE(platform::excel::EnsureExcelServer());
    std::filesystem::create_directories(data() / "Отчеты");
    std::filesystem::copy_file(
        std::filesystem::path(KEST_PLAN_DATA) / "Отчеты" / "Гидравлический расчет.xls",
        data() / "Отчеты" / "Гидравлический расчет.xls");
    const std::filesystem::path script = folder / "double.txt";
    const kest::testing::ScopedEnv scripted("KEST_ZULU_DOUBLE_SCRIPT", script.string());
    warmlinetest::RegisterZuluDouble(script, "");
    const std::string output = Calculate("[Рассчитать]\n[OK]\n[3006]\n");
    EXPECT_EQ(output.find("\nПроизошла ошибка"), std::string::npos) << output;
    EXPECT_EQ(output.find("\nНе удалось сформировать отчет"), std::string::npos) << output;
    const std::string records = Python({"exchange", exchange.string()});
    EXPECT_NE(records.find(" error= "), std::string::npos) << records;
    const auto cells = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/../reports/tests/report_cells.py",
         (project / "Прилагаемое" / "Гидравлический расчет.xls").string()});
    ASSERT_EQ(cells.exitCode, 0) << cells.errors;
    for (const char* cell :
         {"B5|100.0|", "D4|Источник|", "E4|К-1|", "I4|0|", "D5|Потребитель|", "E5|1|", "I5|1|",
          "D6|Насосная станция|", "E6|НС-1|", "I6|3|", "E7|НС-2|", "I7|4|", "K4|0|", "L4|3|",
          "K5|3|", "L5|4|", "K6|4|", "L6|1|"})
        EXPECT_NE(cells.output.find(std::string(cell) + "\n"), std::string::npos) << cell << "\n"
                                                                                  << cells.output;
    EXPECT_EQ(cells.output.find("B6|"), std::string::npos) << cells.output;
    EXPECT_EQ(cells.output.find("K7|"), std::string::npos) << cells.output;
}

TEST_F(HydroCalcScript, AnExchangeFileThatCannotBeWrittenEndsTheCommand) {
    std::filesystem::create_directories(exchange);
    const std::string output = Calculate("");
    EXPECT_NE(output.find("\nНе удалось сохранить модель расчета!"), std::string::npos) << output;
}

class HydroCalcEnds : public HydroCalcScript,
                      public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(HydroCalcEnds, TheCommandEndsWithItsMessageAndWritesNoExchangeFile) {
    Python({"write", listed.string(), GetParam().first});
    const auto result = Command("ВЛ_ГИДРО_РАСЧЕТ", listed, "");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find(GetParam().second), std::string::npos) << result.output;
    EXPECT_FALSE(std::filesystem::exists(exchange));
}

// The palette the command shows after its end tells why, row by row, and is pictured.
TEST_F(HydroCalcScript, TheErrorPaletteShowsWhyTheModelCouldNotBeBuilt) {
    Python({"write", listed.string(), "source"});
    const auto result = Command("ВЛ_ГИДРО_РАСЧЕТ", listed, "");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    const std::size_t failed =
        result.output.find("\nНе удалось собрать модель гидравлического расчета!\n");
    ASSERT_NE(failed, std::string::npos) << result.output;
    // The plan has no profile either, which its own row tells.
    for (const char* row :
         {"\n[Проверки] error: Ни один профиль не прокладывает сегменты трассы",
          "\n[Проверки] error: Фрагменту трассы не задан номер сечение либо сечения с таким "
          "номером нет.|Ошибка выполнения гидравлического расчета\n"})
        EXPECT_NE(result.output.find(row, failed), std::string::npos) << row << result.output;
}

// The trace has no cross-section, so the first segment fails the build.
INSTANTIATE_TEST_SUITE_P(
    Plans, HydroCalcEnds,
    testing::Values(std::pair{"none", "\nНа чертеже не найдено источников!"},
                    std::pair{"offtrace", "\nИсточник не является вершиной трассы!"},
                    std::pair{"source", "\nНе удалось собрать модель гидравлического расчета!"}));

}  // namespace

namespace {

// The piezometric graph asks for a point in a profile until the user gives up; a plan without
// profiles gets only the prompt's answers.
class PiezoGraficScript : public HydroCalcScript {};

TEST_F(PiezoGraficScript, APointOutsideEveryProfileAsksAgainUntilCancelled) {
    Python({"write", listed.string(), "pumps"});
    const auto result = Command("ВЛ_ПЬЕЗО_ГРАФИК\n5000,5000\n^C", listed, "");
    EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
    const std::string prompt = "\nУкажите точку в пределах профиля:";
    const auto first = result.output.find(prompt);
    ASSERT_NE(first, std::string::npos) << result.output;
    const auto missing = result.output.find("\nВ указанной точке профиль не найден!", first);
    ASSERT_NE(missing, std::string::npos) << result.output;
    EXPECT_NE(result.output.find(prompt, missing), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("\nНе удалось собрать"), std::string::npos) << result.output;
    EXPECT_FALSE(std::filesystem::exists(exchange));
}

}  // namespace
