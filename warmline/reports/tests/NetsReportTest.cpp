// The nets report over a tracing model the test fills, read back by openpyxl: a group per
// net in name order under its heading row, the running number going on across them.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "platform/excel/ExcelServer.h"
#include "platform/testing/ComServerRegistration.h"
#include "platform/testing/RunProgram.h"
#include "warmline/reports/ReportKinds.h"
#include "warmline/reports/tests/ReportFolders.h"

namespace {

const std::filesystem::path kWorkbookScripts = KEST_WORKBOOK_SCRIPTS;
const std::filesystem::path kReportScripts = KEST_REPORT_SCRIPTS;

// The plan length is given apart from the end points and need not match their distance, which lets
// a test tell which of the two a column shows.
tracing::CNetEdge Edge(const AcGePoint3d& start, const AcGePoint3d& end, double planLength) {
    tracing::CNetEdge edge(planLength);
    edge.SetPipeStart(start);
    edge.SetPipeEnd(end);
    edge.SetPlanEdgeLen(planLength);
    return edge;
}

// Holds tracing graphs by net, which a test fills with Add before calling Run. The creator gets
// them through a callback, so no drawing has to be traced.
class NetsReport : public reporttest::ReportFolders {
protected:
    void SetUp() override {
        ReportFolders::SetUp();
        ASSERT_TRUE(platform::excel::EnsureExcelServer());
        const auto made = kest::testing::RunProgram(
            {"/usr/bin/python3", (kWorkbookScripts / "make_xlsx_template.py").string(),
             (data / "Отчеты" / "Сети.xls").string()});
        ASSERT_TRUE(made.ran && made.exitCode == 0) << made.errors;
    }

    // Each flag makes one of the two model sources report failure, so a test can switch them off
    // separately.
    bool Run(bool traced = true, bool marked = true) {
        const std::unique_ptr<wl::CWLReportCreator> creator = wl::CreateReportCreator(
            L"сЕти", &project, [marked](wl::CPlanModel&) { return marked; }, {},
            [this, traced](wl::CTracingModel& model) {
                // The graphs are assigned even when the source is about to report failure, so that
                // failure rests on the returned flag and not on an empty model.
                model.GetGraphs() = graphs;
                return traced;
            });
        return creator != nullptr && creator->CreateReport();
    }

    void Add(const wchar_t* net, int id, const tracing::CNetEdge& edge) {
        // The first edge of a net creates its graph.
        tracing::CTracingGraph& graph = graphs[net];
        // Vertex numbers are derived from the edge number, so edges with different numbers never
        // share one: edge 3 takes 6 and 7, edge 7 takes 14 and 15. Edges that meet at a point, as
        // these do at (10, 0), are still not joined in the graph.
        graph.AddVertex(tracing::CNetVertex(), 2 * id);
        graph.AddVertex(tracing::CNetVertex(), 2 * id + 1);
        graph.AddEdge(edge, id, 2 * id, 2 * id + 1, 0.0);
    }

    // Reference to "value|fill".
    std::map<std::string, std::string> Cells() const {
        const auto dump = kest::testing::RunProgram(
            {"/usr/bin/python3", (kReportScripts / "report_cells.py").string(), Target().string()});
        EXPECT_TRUE(dump.ran && dump.exitCode == 0) << dump.errors;
        std::map<std::string, std::string> cells;
        std::istringstream lines(dump.output);
        for (std::string line; std::getline(lines, line);) {
            // The text after the first bar keeps the fill, so "A2|Т1|" becomes the key "A2" with
            // the value "Т1|".
            const auto bar = line.find('|');
            cells[line.substr(0, bar)] = line.substr(bar + 1);
        }
        return cells;
    }

    kest::testing::ComServerRegistry registry;
    wl::CTracingModel::Graphs graphs;
};

TEST_F(NetsReport, EachNetIsAGroupInNameOrderAndTheNumbersRunOnAcrossThem) {
    // Edges of one graph go by identifier, not by insertion.
    Add(L"Т2", 7, Edge({10, 0, 99.5}, {20, 0, 99.25}, 5.0));
    Add(L"Т2", 3, Edge({0, 0, 99.75}, {10, 0, 99.5}, 5.0));
    Add(L"Т1", 1, Edge({0, 1.5, 100}, {30, 1.5, 100.125}, 15.0));
    ASSERT_TRUE(Run()) << Printed();
    const auto cells = Cells();
    // The sheet reads the texts of reals back as numbers; a cover without the configuration's
    // rules has no thickness.
    const std::map<std::string, std::string> expected = {
        {"A2", "Т1|"},    {"A3", "1|"},     {"B3", "Т1|"},   {"C3", "0.0|"},
        {"D3", "1.5|"},   {"E3", "100.0|"}, {"F3", "30.0|"}, {"H3", "100.125|"},
        {"I3", "15.0|"},  {"K3", "0.0|"},   {"A4", "Т2|"},   {"A5", "2|"},
        {"E5", "99.75|"}, {"A6", "3|"},     {"C6", "10.0|"}, {"H6", "99.25|"},
    };
    for (const auto& [reference, value] : expected)
        EXPECT_EQ(cells.at(reference), value) << reference;
    // No pipe format and no ground mark leave their cells empty.
    for (const char* reference : {"J3", "L3", "M3", "J5"})
        EXPECT_EQ(cells.count(reference) ? cells.at(reference) : "|", "|") << reference;
    // Two headings and three edges fill rows 2 to 6, so row 7 must not exist.
    EXPECT_EQ(cells.count("A7"), 0u);
}

TEST_F(NetsReport, AModelThatCannotBeBuiltIsTold) {
    // An edge is present in both runs, so each failure comes from the source that is switched off,
    // and its message names the model concerned.
    Add(L"Т1", 1, Edge({0, 0, 0}, {1, 0, 0}, 1.0));
    EXPECT_FALSE(Run(false));
    EXPECT_NE(Printed().find("Не удалось собрать модель сетей!"), std::string::npos) << Printed();
    EXPECT_FALSE(Run(true, false));
    EXPECT_NE(Printed().find("Не удалось собрать полную модель плана!"), std::string::npos)
        << Printed();
}

}  // namespace
