// The navigator's rows of a trace segment and a characteristic point, filled into a grid and
// compared, row by row, with the table of this folder (trace_navigator_rows.tsv).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "warmline/plan-traces/tests/CharPointTesting.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace {

using charpointtest::Record;

// A row as the table has it: the kind, the row's path through its groups, its text, whether
// it can be edited, and its description; sub-rows follow their row.
void AddRows(const std::string& kind, const std::string& above, CMFCPropertyGridProperty& row,
             std::vector<std::string>& lines) {
    const std::string path = above + platform::WideToUtf8(row.GetName());
    // A top-level group gets no line of its own, but its name still begins the path of its
    // sub-rows. A group inside another group does get a line.
    if (!row.IsGroup() || row.GetParent() != nullptr)
        lines.push_back(kind + "\t" + path + "\t" +
                        platform::WideToUtf8(row.FormatProperty().GetString()) + "\t" +
                        (row.IsAllowEdit() ? "edit" : "read") + "\t" +
                        platform::WideToUtf8(row.GetDescription()));
    // Sub-rows are visited right after their row and in grid order, so the lines come out in the
    // order the table must have.
    for (int index = 0; index < row.GetSubItemsCount(); ++index)
        AddRows(kind, path + "/", *row.GetSubItem(index), lines);
}

std::vector<std::string> Rows(const std::string& kind, wl::IPropFiller& filler) {
    CMFCPropertyGridCtrl grid;
    filler.FillProperties(&grid);
    std::vector<std::string> lines;
    for (int index = 0; index < grid.GetPropertyCount(); ++index)
        AddRows(kind, "", *grid.GetProperty(index), lines);
    return lines;
}

// Reads the expected rows in file order, without blank lines and those starting with "#". A file
// that cannot be opened gives an empty list, not an error, so the caller has to check for that.
std::vector<std::string> Table() {
    std::ifstream file((std::filesystem::path(KEST_TEST_DATA) /
                        "../../../plan-traces/tests/trace_navigator_rows.tsv")
                           .lexically_normal());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && !line.starts_with("#")) lines.push_back(line);
    return lines;
}

class TraceNavigatorRows : public charpointtest::CharPointDrawing {};

TEST_F(TraceNavigatorRows, EveryKindFillsTheRowsOfTheTable) {
    // The ends differ by 30 and 40, which makes the segment exactly 50 long.
    wl::CHeatMainSegment record(wl::HeatingMainType::kAlongWall, {10, 20}, {40, 60});
    record.SetSectionNumber(L"5б");
    record.SetIsDrainage(true);
    auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(record);
    ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
    std::vector<std::string> rows = Rows("trace", *segment->GetPropFiller());

    wl::CharPointInfo info = Record(L"ХТ-3", 12.5, -4.25, std::numbers::pi / 6);
    // Creation reports only success or failure, so the new point is taken from the back of the
    // collection. On failure the pointer is null and the assertion below stops the test before it
    // is used.
    wl::plan::CCharPoint* point =
        Points().CreateCharPoint(info) ? Points().GetObjects().back().get() : nullptr;
    ASSERT_NE(point, nullptr);
    // The point's rows go after the segment's, and the table must list the two kinds in that order
    // too.
    for (std::string& row : Rows("charpoint", *point->GetPropFiller())) rows.push_back(row);

    const std::vector<std::string> table = Table();
    // Stops here when the table was not found or holds no rows, instead of reporting every row as
    // a difference.
    ASSERT_FALSE(table.empty());
    // Whole lists are compared, so a missing, extra or reordered row fails as well as a changed
    // text. A deliberate change to a navigator row needs the same change in the table.
    EXPECT_EQ(rows, table);
    // Null grids take nothing.
    segment->GetPropFiller()->FillProperties(nullptr);
    point->GetPropFiller()->FillProperties(nullptr);
}

TEST_F(TraceNavigatorRows, TheTreeCaptionsAndIdsAreTheKinds) {
    auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
        wl::CHeatMainSegment(wl::HeatingMainType::kChannelless, {0, 0}, {10, 0}));
    ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
    EXPECT_EQ(segment->GetTreeFiller()->GetTypeName(), L"Участок трассы");
    // A segment shows the same caption for its type and for itself, while a characteristic point,
    // below, shows its own name as the item.
    EXPECT_EQ(segment->GetTreeFiller()->GetItemName(), L"Участок трассы");
    EXPECT_EQ(segment->GetPropFiller()->GetObjectId(), segment->getObjectId());
    // The cast is unchecked and relies on a segment's property filler being of this class. The
    // address comparison then shows that the filler refers to this very segment and not to a copy.
    auto* filler = static_cast<wl::plan::CTraceSegmentPropFiller*>(segment->GetPropFiller());
    EXPECT_EQ(&filler->GetObject(), segment.get());

    ASSERT_TRUE(Points().CreateCharPoint(Record(L"ХТ-9", 0, 0)));
    wl::plan::CCharPoint& point = *Points().GetObjects().back();
    EXPECT_EQ(point.GetTreeFiller()->GetTypeName(), L"ХТ");
    EXPECT_EQ(point.GetTreeFiller()->GetItemName(), L"ХТ-9");
    EXPECT_EQ(point.GetPropFiller()->GetObjectId(), point.getObjectId());
}

}  // namespace
