#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "platform/excel/ExcelServer.h"
#include "platform/testing/FileBytes.h"
#include "warmline/tests/ProjectSession.h"

namespace {

class ReportScript : public warmlinetest::ProjectSession {
protected:
    std::string Report(const std::string& answers,
                       const std::filesystem::path& drawing = std::filesystem::path()) {
        const kest::testing::ProgramResult result =
            Command("ВЛ_ОТЧЕТ", drawing.empty() ? listed : drawing, answers);
        EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
        return result.output;
    }
};

TEST_F(ReportScript, ItAsksForTheKindWithTheWholeListAndNoDefault) {
    for (const char* answer : {"", "\x1b"}) {
        const std::string output = Report(std::string(answer) + "\n");
        EXPECT_NE(output.find("Отчет по: "), std::string::npos) << output;
        EXPECT_NE(output.find("[Тепловыепотоки/Участкитрассы/Хт/Пересечения/Компенсаторы/"
                              "Неподвижныеопоры/Скользящиеопоры/скОльзящиеопоры2/сЕти/"
                              "кАмерыипавильйоны]"),
                  std::string::npos)
            << output;
        EXPECT_NE(output.find("Команда прервана пользователем."), std::string::npos) << output;
    }
}

// Free input stands for the keyword it matches, whatever its capitals: the first list of
// sliding supports is run, and stops at the drawing without its 3D model.
TEST_F(ReportScript, AWordInOtherCapitalsRunsItsKind) {
    const std::string output = Report("скользящиеопоры\n[OK]\n");
    EXPECT_NE(output.find("Не удалось найти 3D-модель на чертеже!"), std::string::npos) << output;
    EXPECT_NE(output.find("Не удалось создать отчет!"), std::string::npos) << output;
    EXPECT_EQ(output.find("Команда прервана"), std::string::npos) << output;
}

// Making a report's creator starts the spreadsheet program, which this host lacks: its box is
// answered, and the run goes on without it.
TEST_F(ReportScript, ADrawingOutsideTheProjectsGetsNoReport) {
    const std::string output = Report("Хт\n[OK]\n", other);
    EXPECT_NE(output.find("Нет активного проекта для формирования отчета!"), std::string::npos)
        << output;
}

// A plan whose points the report reads, and a data folder without the reports location: the
// kind says so once it has its rows, and the run fails.
TEST_F(ReportScript, AMissingTemplateFailsTheReport) {
    SetOptions({"mark-opt/use-dynamic-DTM=false"});
    const auto written = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/report_plan.py", "write",
         listed.string()});
    ASSERT_EQ(written.exitCode, 0) << written.errors;
    const std::string output = Report("Хт\n[OK]\n");
    EXPECT_NE(output.find("Не удалось скопировать файл шаблона отчета по характерным точкам!"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("Не удалось создать отчет!"), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(project / "Прилагаемое" / "Характерные точки.xls"));
}

// The spreadsheet program's server registered for the host: reports of a plan the fixture
// wrote, their marks read from the plan's design marks rather than a terrain model, read back
// by openpyxl.
TEST_F(ReportScript, PlanReportsTakeTheirDesignGroundMarksFromThePlan) {
    ASSERT_TRUE(platform::excel::EnsureExcelServer());
    SetOptions({"mark-opt/use-dynamic-DTM=false"});
    const std::string plan = std::string(KEST_TEST_SCRIPTS) + "/report_plan.py";
    const auto written =
        kest::testing::RunProgram({"/usr/bin/python3", plan, "write", listed.string()});
    ASSERT_EQ(written.exitCode, 0) << written.errors;
    const struct {
        const char* keyword;
        const char* workbook;
        const char* expected;
    } reports[] = {{"Хт", "Характерные точки.xls", "points"},
                   {"Участкитрассы", "Участки трассы.xls", "segments"}};
    std::filesystem::create_directories(data() / "Отчеты");
    for (const auto& report : reports) {
        SCOPED_TRACE(report.keyword);
        std::filesystem::copy_file(
            std::filesystem::path(KEST_PLAN_DATA) / "Отчеты" / report.workbook,
            data() / "Отчеты" / report.workbook);
        const std::string output = Report(std::string(report.keyword) + "\n");
        EXPECT_EQ(output.find("Не удалось создать отчет!"), std::string::npos) << output;
        const auto cells = kest::testing::RunProgram(
            {"/usr/bin/python3",
             std::string(KEST_TEST_SCRIPTS) + "/../reports/tests/report_cells.py",
             (project / "Прилагаемое" / report.workbook).string()});
        ASSERT_EQ(cells.exitCode, 0) << cells.errors;
        const auto expected =
            kest::testing::RunProgram({"/usr/bin/python3", plan, "expected", report.expected});
        ASSERT_EQ(expected.exitCode, 0) << expected.errors;
        std::istringstream lines(expected.output);
        for (std::string line; std::getline(lines, line);)
            EXPECT_NE(cells.output.find(line + "\n"), std::string::npos) << line << "\n"
                                                                         << cells.output;
    }
}

// The project's base model cut to three consumers beside the project file.
TEST_F(ReportScript, TheHeatFlowReportListsTheBaseModelsConsumersFromTheThirdRow) {
    ASSERT_TRUE(platform::excel::EnsureExcelServer());
    const std::string scripts = KEST_TEST_SCRIPTS;
    const std::filesystem::path model = project / "Модель.xml";
    const auto cut = kest::testing::RunProgram(
        {"/usr/bin/python3", scripts + "/test_commands.py", "model",
         std::string(KEST_EXAMPLE_DATA) + "/Модель.xml", model.string(), "3"});
    ASSERT_EQ(cut.exitCode, 0) << cut.errors;
    const char* workbook = "Расчетные тепловые потоки.xls";
    std::filesystem::create_directories(data() / "Отчеты");
    std::filesystem::copy_file(std::filesystem::path(KEST_PLAN_DATA) / "Отчеты" / workbook,
                               data() / "Отчеты" / workbook);
    const std::string output = Report("Тепловыепотоки\n");
    EXPECT_EQ(output.find("Не удалось создать отчет!"), std::string::npos) << output;
    const auto cells = kest::testing::RunProgram({"/usr/bin/python3",
                                                  scripts + "/../reports/tests/report_cells.py",
                                                  (project / "Прилагаемое" / workbook).string()});
    ASSERT_EQ(cells.exitCode, 0) << cells.errors;
    const auto expected = kest::testing::RunProgram(
        {"/usr/bin/python3", scripts + "/heat_flow_table.py", "cells", model.string()});
    ASSERT_EQ(expected.exitCode, 0) << expected.errors;
    // The heading's two rows, then the consumers' and nothing after them.
    const std::size_t rows = cells.output.find("\nA3|");
    ASSERT_NE(rows, std::string::npos) << cells.output;
    EXPECT_EQ(cells.output.substr(rows + 1), expected.output);
}

// The reports that read the nets from the trace's cross-sections, on a plan the fixture wrote
// whose segments name a section no cross-section of the drawing describes, or none: each
// stops at its own word, a support report naming the support, and the report fails, leaving
// the report made before as it was, unasked.
TEST_F(ReportScript, NetAndSupportReportsStopWhereTheCrossSectionIsMissing) {
    ASSERT_TRUE(platform::excel::EnsureExcelServer());
    const struct {
        const char* section;
        const char* keyword;
        const char* workbook;
        const char* printed;
    } cases[] = {
        {"12", "сЕти", "Сети.xls", "\nНе удалось собрать модель сетей!"},
        {"12", "скОльзящиеопоры2", "Скользящие опоры - новый.xls",
         "\nНе удалось получить информацию из разреза трассы 12 по текущему чертежу."
         "\nОтчет не составлен из-за скользящей опоры в точке ("},
        {"", "скОльзящиеопоры2", "Скользящие опоры - новый.xls",
         "\nДля сегмента трассы, на котором установлена опора не заданно сечение."
         "\nОтчет не составлен из-за скользящей опоры в точке ("},
    };
    std::filesystem::create_directories(data() / "Отчеты");
    for (const auto& report : cases) {
        SCOPED_TRACE(std::string(report.keyword) + " " + report.section);
        const auto written = kest::testing::RunProgram(
            {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/traced_project.py", "write",
             listed.string(), report.section});
        ASSERT_EQ(written.exitCode, 0) << written.errors;
        std::filesystem::copy_file(
            std::filesystem::path(KEST_PLAN_DATA) / "Отчеты" / report.workbook,
            data() / "Отчеты" / report.workbook, std::filesystem::copy_options::overwrite_existing);
        const std::filesystem::path earlier = project / "Прилагаемое" / report.workbook;
        std::filesystem::create_directories(earlier.parent_path());
        kest::testing::WriteBytes(earlier, "the report made the day before");
        const std::string output = Report(std::string(report.keyword) + "\n");
        EXPECT_NE(output.find(report.printed), std::string::npos) << output;
        EXPECT_NE(output.find("Не удалось создать отчет!"), std::string::npos) << output;
        EXPECT_EQ(output.find("уже существует"), std::string::npos) << output;
        EXPECT_EQ(kest::testing::ReadBytes(earlier), "the report made the day before");
    }
}

}  // namespace
