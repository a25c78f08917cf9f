/*
 * Drives the base report creator with a small report whose steps can be made to fail. The steps
 * run in the order collect, fill, copy; only then are the rows written into the copied workbook,
 * from the start row on. The copy comes last so that a failure in the data leaves an earlier
 * report untouched. The tests count the steps entered and look at the file left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/excel/ExcelServer.h"
#include "platform/testing/ComServerRegistration.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/SheetDump.h"
#include "warmline/reports/WLReportCreator.h"
#include "warmline/reports/tests/ReportFolders.h"

namespace {

const std::filesystem::path kWorkbookScripts = KEST_WORKBOOK_SCRIPTS;

// A report of one row from the workbook layer's template (its heading above row 4), each
// step able to fail.
class SampleReport : public wl::CWLReportCreator {
public:
    // Row 4 is the start row given to the base. The project is held by reference and has to
    // outlive the report.
    explicit SampleReport(const wl::ProjectEntry& project)
        : CWLReportCreator(4), m_project(project) {}

    bool collects = true;
    bool throws = false;
    bool fills = true;
    // Raised on entry to a step, so the step that fails or throws is counted as well.
    int steps = 0;

protected:
    bool CopyTemplate() override {
        ++steps;
        // The copy stores its path in the base's m_reportPath.
        return wl::CopyReportTemplate(m_project, L"Отчет.xlsx", m_reportPath, true);
    }
    bool CollectData() override {
        ++steps;
        if (throws) throw std::runtime_error("сбой");
        return collects;
    }
    bool FillReport(ReportGroups& groups) override {
        ++steps;
        ExcellRowsStruct rows;
        // Row key 1 lands on the start row, so these two cells become A4 and B4.
        rows.rows[1].cells = {{1, L"1"}, {2, L"Труба"}};
        groups.emplace(L"", rows);
        // The row is already added at this point, so a false result has to stop the run even
        // though there is data.
        return fills;
    }

private:
    const wl::ProjectEntry& m_project;
};

class ReportRun : public reporttest::ReportFolders {
protected:
    void SetUp() override {
        ReportFolders::SetUp();
        ASSERT_TRUE(platform::excel::EnsureExcelServer());
        const auto made = kest::testing::RunProgram(
            {"/usr/bin/python3", (kWorkbookScripts / "make_xlsx_template.py").string(),
             (data / "Отчеты" / "Отчет.xlsx").string()});
        ASSERT_TRUE(made.ran && made.exitCode == 0) << made.errors;
    }

    std::filesystem::path Report() const {
        return folder.Path() / "Проект" / "Прилагаемое" / "Отчет.xlsx";
    }
    std::string Cell(const std::string& reference) const {
        // Indexing gives an empty text for a cell the dump does not list. The part from the first
        // bar on, the fill, is cut off.
        auto cells = kest::testing::DumpSheet(kWorkbookScripts / "dump_xlsx.py", Report());
        const std::string& cell = cells[reference];
        return cell.substr(0, cell.find('|'));
    }

    kest::testing::ComServerRegistry registry;
};

TEST_F(ReportRun, TheCopyIsFilledFromTheStartRowAndShown) {
    {
        // The creator is gone before the cells are read, so the check sees what it left on disk.
        SampleReport report(project);
        EXPECT_TRUE(report.CreateReport());
        EXPECT_EQ(report.steps, 3);
        EXPECT_TRUE(platform::Interaction::instance().ShownMessages().empty());
    }
    // The template's heading above the start row stays.
    EXPECT_EQ(Cell("B2"), "Наименование");
    EXPECT_EQ(Cell("A4"), "1");
    EXPECT_EQ(Cell("B4"), "Труба");
}

// Each failing step ends the run there, before the template is copied: the report made
// before stays as it was.
TEST_F(ReportRun, AFailingOrThrowingStepEndsTheRunBeforeTheCopy) {
    struct Case {
        bool collects;
        bool throws;
        bool fills;
        int steps;
    };
    // The second case collects successfully apart from the exception, which must turn into a false
    // result and not reach the caller. The third enters two steps, as filling follows collecting.
    for (const Case& c :
         {Case{false, false, true, 1}, Case{true, true, true, 1}, Case{true, false, false, 2}}) {
        SCOPED_TRACE(c.steps);
        // Copying normally makes this folder; these runs never get that far, so it is made by
        // hand.
        std::filesystem::create_directories(Report().parent_path());
        kest::testing::WriteBytes(Report(), "the report made before");
        SampleReport report(project);
        report.collects = c.collects;
        report.throws = c.throws;
        report.fills = c.fills;
        EXPECT_FALSE(report.CreateReport());
        EXPECT_EQ(report.steps, c.steps);
        EXPECT_EQ(kest::testing::ReadBytes(Report()), "the report made before");
        EXPECT_TRUE(platform::Interaction::instance().ShownMessages().empty());
    }
}

TEST_F(ReportRun, AMissingTemplateIsToldAfterTheRowsAndNothingIsCopied) {
    std::filesystem::remove(data / "Отчеты" / "Отчет.xlsx");
    SampleReport report(project);
    EXPECT_FALSE(report.CreateReport());
    // Three steps: the rows were collected and filled, and the copy was tried and failed.
    EXPECT_EQ(report.steps, 3);
    EXPECT_NE(Printed().find("Не удалось открыть файл шаблона"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Report()));
}

}  // namespace
