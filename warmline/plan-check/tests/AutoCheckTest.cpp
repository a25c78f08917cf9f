/*
 * Runs the check command on small drawings and reads the findings from the test host's error list.
 * A test draws its traces or opens a generated file, then Run loads the draft and issues the
 * command. The findings are picked out by title and compared by count, kind and area. The seeded
 * tests hand the result to a script that judges it independently.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "warmline/plan-check/AutoCheck.h"
#include "warmline/session/tests/DraftTestSupport.h"

namespace {

using drafttest::ErrorEntry;

// Must match the titles in the check letter for letter, as findings are selected by them.
const CString kShortEnd = L"Недотянутый сегмент трассы";
const CString kNoSection = L"Для сегмента трассы не задано сечение";

class AutoCheck : public drafttest::DraftDrawing {
protected:
    void Run() {
        // The draft has to be loaded before the command, which works on the host's current draft.
        LoadDraft();
        wl::AutoCheckCommand();
    }

    std::vector<ErrorEntry> Titled(const CString& title) const {
        std::vector<ErrorEntry> found;
        for (const ErrorEntry& entry : host.errors)
            if (entry.title == title) found.push_back(entry);
        return found;
    }

    static void ExpectArea(const ErrorEntry& entry, double x0, double y0, double x1, double y1) {
        EXPECT_EQ(entry.extents.minPoint(), AcGePoint3d(x0, y0, 0.0));
        EXPECT_EQ(entry.extents.maxPoint(), AcGePoint3d(x1, y1, 0.0));
    }
};

TEST_F(AutoCheck, AnEmptyDrawingGivesNoFindingAndEnds) {
    OpenNew();
    Run();
    // A drawing without traces still has a graph; a missing one would have added an error.
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(CommandLine(), L"\nПроверка завершена.");
}

// The offset is the height at which the second trace starts above the first, which runs along y =
// 0.
struct EndCase {
    double offset;
    bool found;
};

class EndOffset : public AutoCheck, public testing::WithParamInterface<EndCase> {};

// Both bounds are strict: an end on the segment and one 0.002 away give nothing.
TEST_P(EndOffset, FindsOnlyAnEndJustShortOfASegment) {
    OpenNew();
    AddTrace(0, 0, 10, 0);
    AddTrace(4, GetParam().offset, 4, 10);
    Run();
    const auto found = Titled(kShortEnd);
    // Fatal on a mismatch, so the indexing below cannot run past an empty list.
    ASSERT_EQ(found.size(), GetParam().found ? 1u : 0u);
    if (!GetParam().found) return;
    EXPECT_EQ(found[0].kind, 0);
    EXPECT_NE(found[0].text.Find(L"чтобы убедится, что ошибка исправлена."), -1);
    ExpectArea(found[0], 4, GetParam().offset, 6.5, GetParam().offset + 2.5);
}

INSTANTIATE_TEST_SUITE_P(Offsets, EndOffset,
                         testing::Values(EndCase{0.0, false}, EndCase{0.0005, true},
                                         EndCase{0.002, false}));

TEST_F(AutoCheck, AnEndNearTwoSegmentsGivesTwoFindings) {
    OpenNew();
    AddTrace(0, 0, 10, 0);
    AddTrace(5.0003, -10, 5.0003, 10);
    AddTrace(5.0006, 0.0004, 20, 20);
    Run();
    const auto found = Titled(kShortEnd);
    ASSERT_EQ(found.size(), 2u);
    // The end is 0.0004 from the level trace and 0.0003 from the upright one. The area depends on
    // the vertex alone, so both findings share it.
    for (const ErrorEntry& entry : found) ExpectArea(entry, 5.0006, 0.0004, 7.5006, 2.5004);
}

TEST_F(AutoCheck, SegmentsSharingAnEndNeverReportEachOther) {
    // All three meet at (10, 0), where each is the vertex's own edge; their far ends lie about 10
    // units from the other traces.
    OpenNew();
    AddTrace(0, 0, 10, 0);
    AddTrace(10, 0, 10.0001, 10);
    AddTrace(10, 0, 20, 0.0001);
    Run();
    EXPECT_TRUE(Titled(kShortEnd).empty());
}

// The edges go in from the last segment to the first, so the findings run backwards.
TEST_F(AutoCheck, SegmentsWithoutSectionGiveInformationInEdgeOrder) {
    OpenNew();
    AddTrace(0, 0, 10, 5);
    AddTrace(10, 5, 30, -5);
    AddTrace(100, 100, 90, 120);
    Run();
    const auto found = Titled(kNoSection);
    ASSERT_EQ(found.size(), 3u);
    for (const ErrorEntry& entry : found) {
        EXPECT_EQ(entry.kind, 2);
        EXPECT_NE(entry.text.Find(L"Чтобы программа построила модель сетей"), -1);
    }
    // Drawn from x = 100 to 90, yet the area comes out with its corners in ascending order.
    ExpectArea(found[0], 90, 100, 100, 120);
    ExpectArea(found[1], 10, -5, 30, 5);
    ExpectArea(found[2], 0, 0, 10, 5);
    // The missing sections are the whole list, so these traces raise no other finding.
    EXPECT_EQ(host.errors.size(), 3u);
    EXPECT_EQ(CommandLine(), L"\nПроверка завершена.");
}

class SeededShortEnds : public AutoCheck, public testing::WithParamInterface<int> {};

TEST_P(SeededShortEnds, TheFindingsAreShapelys) {
    const std::filesystem::path file = folder / "ends.dxf";
    const auto made = drafttest::RunScript("../../plan-check/tests/short_ends.py",
                                           {"write", file.string(), std::to_string(GetParam())});
    ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
    OpenFile(file);
    Run();
    std::string corners;
    // The area's lower corner is the vertex itself, so the corners serve as the list of short ends
    // found.
    for (const ErrorEntry& entry : Titled(kShortEnd)) {
        char point[80];
        // Seventeen significant digits bring a double back exactly. Two such numbers take at most
        // 24 characters each, well within the buffer.
        std::snprintf(point, sizeof point, "[%.17g,%.17g]", entry.extents.minPoint().x,
                      entry.extents.minPoint().y);
        // The conversion is needed because two character arrays cannot be added.
        corners += (corners.empty() ? "" : ",") + std::string(point);
    }
    const std::filesystem::path findings = folder / "findings.json";
    std::ofstream(findings, std::ios::binary) << "[" << corners << "]";
    const auto checked = drafttest::RunScript("../../plan-check/tests/short_ends.py",
                                              {"check", file.string(), findings.string()});
    EXPECT_EQ(checked.exitCode, 0) << checked.output << checked.errors;
    // Holds only if the script gives its segments section numbers.
    EXPECT_TRUE(Titled(kNoSection).empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededShortEnds, testing::Values(1, 2, 3));

}  // namespace
