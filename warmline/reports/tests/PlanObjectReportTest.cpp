/*
 * Runs the plan's reports from keyword to finished workbook. A test puts records into the
 * fixture's model, Run makes the creator for a keyword and gives it a callback that delivers a
 * copy of that model, and Cells reads the written sheet back through a script. The tests of
 * refusals stop earlier and look at what was printed instead. The workbook has a heading in its
 * first two rows, and the first record is expected in row 2, over the second heading row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "platform/excel/ExcelServer.h"
#include "platform/testing/ComServerRegistration.h"
#include "platform/testing/RunProgram.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/reports/ReportKinds.h"
#include "warmline/reports/tests/ReportFolders.h"

namespace {

const std::filesystem::path kWorkbookScripts = KEST_WORKBOOK_SCRIPTS;
const std::filesystem::path kReportScripts = KEST_REPORT_SCRIPTS;

// Reports of the plan's records over a model the test fills, their templates the workbook
// layer's (heading in the first two rows).
class PlanObjectReport : public reporttest::ReportFolders {
protected:
    // The base set-up makes the reports folder the templates go into, so it runs first. A fatal
    // failure here keeps the test body from running, so no test goes on without a server or a
    // template.
    void SetUp() override {
        ReportFolders::SetUp();
        ASSERT_TRUE(platform::excel::EnsureExcelServer());
        for (const char* name : {"Характерные точки.xls", "Пересечения.xls", "Компенсаторы.xls"}) {
            // The output path is the only argument that differs between the three runs of the
            // script.
            const auto made = kest::testing::RunProgram(
                {"/usr/bin/python3", (kWorkbookScripts / "make_xlsx_template.py").string(),
                 (data / "Отчеты" / name).string()});
            ASSERT_TRUE(made.ran && made.exitCode == 0) << made.errors;
        }
    }

    // False means either that the keyword made no creator or that the report failed; a test that
    // must tell these apart makes the creator itself.
    bool Run(const wchar_t* keyword) {
        const std::unique_ptr<wl::CWLReportCreator> creator =
            wl::CreateReportCreator(keyword, &project, [this](wl::CPlanModel& built) {
                // Each delivery is counted and copies the model, which leaves the fixture's own
                // model whole for a second call.
                ++builds;
                built = model;
                return true;
            });
        return creator != nullptr && creator->CreateReport();
    }

    // Reference to "value|fill".
    std::map<std::string, std::string> Cells(const std::string& report) const {
        const auto dump = kest::testing::RunProgram(
            {"/usr/bin/python3", (kReportScripts / "report_cells.py").string(),
             (folder.Path() / "Проект" / "Прилагаемое" / report).string()});
        // Not fatal: after a failed dump the map may lack cells, and at() in the test then throws,
        // which fails that test too.
        EXPECT_TRUE(dump.ran && dump.exitCode == 0) << dump.errors;
        std::map<std::string, std::string> cells;
        std::istringstream lines(dump.output);
        for (std::string line; std::getline(lines, line);) {
            // Only the first bar splits the line: "J2|0.4|3" gives the key "J2" and the value
            // "0.4|3", and a cell without a fill ends in a bare bar. A line with no bar would
            // become both key and value, since npos + 1 wraps to 0.
            const auto bar = line.find('|');
            cells[line.substr(0, bar)] = line.substr(bar + 1);
        }
        return cells;
    }

    kest::testing::ComServerRegistry registry;
    wl::CPlanModel model;
    int builds = 0;
};

TEST_F(PlanObjectReport, CharacteristicPointsFillARowEachFromTheStartRow) {
    for (const char* name : {"УП1", "УП2"}) {
        wl::CharPointInfo point;
        point.SetName(CString(name).GetString());
        point.SetPos({1.5, 2.0 / 3.0});
        model.GetCharPoints().push_back(point);
    }
    ASSERT_TRUE(Run(L"Хт")) << Printed();
    // The spreadsheet takes number texts as numbers.
    // One model for the records, one for their marks.
    EXPECT_EQ(builds, 2);
    const auto cells = Cells("Характерные точки.xls");
    EXPECT_EQ(cells.at("A1"), "Ведомость|");
    EXPECT_EQ(cells.at("A2"), "1|");
    EXPECT_EQ(cells.at("B2"), "УП1|");
    EXPECT_EQ(cells.at("D2"), "1.5|");
    // 2/3 is rounded to four decimals when the row's text is made, so the sheet holds 0.6667 and
    // not the full fraction.
    EXPECT_EQ(cells.at("E2"), "0.6667|");
    EXPECT_EQ(cells.at("A3"), "2|");
    EXPECT_EQ(cells.at("B3"), "УП2|");
    EXPECT_EQ(cells.count("A4"), 0u);
}

TEST_F(PlanObjectReport, AnEmptyListStillGivesTheHeading) {
    ASSERT_TRUE(Run(L"Хт")) << Printed();
    const auto cells = Cells("Характерные точки.xls");
    // With no record to write over row 2, the template's heading stays in the cell where a filled
    // report has the first name.
    EXPECT_EQ(cells.at("B2"), "Наименование|");
    EXPECT_EQ(cells.count("A3"), 0u);
}

TEST_F(PlanObjectReport, AnIntersectionTooCloseIsFilledRed) {
    for (double actual : {0.4, 0.6}) {
        wl::IntersectInfo intersect;
        intersect.SetMinDistanceInLight(0.5);
        intersect.SetFactDistInLight(actual);
        // Shown on a profile, as the model marks a crossing it carried a profile's values to.
        intersect.SetProfPos({wl::kCarriedFromProfile, 95.0});
        model.GetIntersects().push_back(intersect);
    }
    ASSERT_TRUE(Run(L"Пересечения")) << Printed();
    const auto cells = Cells("Пересечения.xls");
    // J is column 10, the measured clear distance. 0.4 is below the least 0.5 and gets fill 3; 0.6
    // is not, and nothing follows its bar.
    EXPECT_EQ(cells.at("J2"), "0.4|3");
    EXPECT_EQ(cells.at("J3"), "0.6|");
}

TEST_F(PlanObjectReport, CompensatorsNeedNoModelForMarks) {
    wl::CompensatorInfo compensator;
    compensator.SetName(L"К5");
    compensator.SetType(wl::CompensatorInfoType::kBellows);
    compensator.SetWidth(0.8);
    model.GetCompensators().push_back(compensator);
    ASSERT_TRUE(Run(L"Компенсаторы")) << Printed();
    EXPECT_EQ(builds, 1);
    const auto cells = Cells("Компенсаторы.xls");
    // The 5 comes from the name К5; the running number of this single record would be 1.
    EXPECT_EQ(cells.at("A2"), "5|");
    EXPECT_EQ(cells.at("G2"), "0.8|");
}

TEST_F(PlanObjectReport, AModelThatCannotBeBuiltFailsTheReport) {
    const std::unique_ptr<wl::CWLReportCreator> creator =
        wl::CreateReportCreator(L"Хт", &project, [](wl::CPlanModel&) { return false; });
    // Checked on its own, so that the failure below comes from the refused model and not from an
    // unknown keyword.
    ASSERT_NE(creator, nullptr);
    EXPECT_FALSE(creator->CreateReport());
    EXPECT_NE(Printed().find("Не удалось собрать полную модель плана!"), std::string::npos);
}

TEST_F(PlanObjectReport, SegmentsNeedTheModelsTraceGraph) {
    // The template is put in place so that its absence cannot be what fails the report.
    reporttest::WriteBytes(data / "Отчеты" / "Участки трассы.xls", "шаблон");
    EXPECT_FALSE(Run(L"Участкитрассы"));
    EXPECT_NE(Printed().find("Не удалось получить граф трасс!"), std::string::npos) << Printed();
}

TEST_F(PlanObjectReport, ATemplateThatCannotBeCopiedIsToldByItsKind) {
    // The model is delivered without trouble and no template of this kind is written, which leaves
    // the copy as the step that fails.
    const std::unique_ptr<wl::CWLReportCreator> creator = wl::CreateReportCreator(
        L"кАмерыипавильйоны", &project, [](wl::CPlanModel&) { return true; });
    ASSERT_NE(creator, nullptr);
    EXPECT_FALSE(creator->CreateReport());
    EXPECT_NE(
        Printed().find("Не удалось скопировать файл шаблона отчета по камерах и павильйонах!"),
        std::string::npos);
}

// Keywords match whole and with their letter case: "сЕти" makes a creator, "сети" does not. An
// unknown keyword gives a null pointer. The model callback is empty in these calls, so making a
// creator must not call it.
TEST_F(PlanObjectReport, OnlyFullKeywordsMakeACreator) {
    for (const wchar_t* keyword : {L"У", L"Х", L"П", L"К", L"Н", L"А", L"Т", L"Е", L"О", L"С",
                                   L"сети", L"хт", L"скользящиеопоры", L""})
        EXPECT_EQ(wl::CreateReportCreator(keyword, &project, {}), nullptr);
    for (const wchar_t* keyword : {L"Участкитрассы", L"Хт", L"Пересечения", L"Компенсаторы",
                                   L"Неподвижныеопоры", L"кАмерыипавильйоны", L"Тепловыепотоки",
                                   L"сЕти", L"скОльзящиеопоры2", L"Скользящиеопоры"})
        EXPECT_NE(wl::CreateReportCreator(keyword, &project, {}), nullptr);
}

}  // namespace
