// The navigator's rows of a consumer and a source connection, as the grid shows them, against
// the golden table connection_rows.golden: one line a row, its groups, name, text and
// description.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "warmline/plan-nodes/source/SourcePointCollection.h"
#include "warmline/plan-nodes/tests/ConsumerPointTesting.h"

namespace {

using consumertest::Record;

// Prints the property rows of a consumer and a source connection as plain text and compares them
// with a golden table. Rows fills a grid from an object's binder, writes a heading of type and
// item name, and passes each top-level group to Dump, which walks the tree below it. Dump hands
// the path down as a prefix, so a nested row reads as group/row/subrow followed by its text and
// description.
void Dump(CMFCPropertyGridProperty& row, const std::string& path, std::ostringstream& out) {
    const std::string name = path + platform::WideToUtf8(row.GetName());
    // A group shows as the path of its rows.
    if (path.empty()) {
        // An empty path marks a top-level group, which prints no line of its own, so a group
        // without rows leaves no trace in the text.
        for (int index = 0; index < row.GetSubItemsCount(); ++index)
            Dump(*row.GetSubItem(index), name + "/", out);
        return;
    }
    out << name << " | " << platform::WideToUtf8(row.FormatProperty().GetString()) << " | "
        << platform::WideToUtf8(row.GetDescription()) << "\n";
    // The row's own line is already written, so a parent always stands above its children.
    for (int index = 0; index < row.GetSubItemsCount(); ++index)
        Dump(*row.GetSubItem(index), name + "/", out);
}

std::string Rows(wl::CObjPropBinder& binder) {
    CMFCPropertyGridCtrl grid;
    binder.GetPropFiller()->FillProperties(&grid);
    std::ostringstream out;
    out << platform::WideToUtf8(binder.GetTreeFiller()->GetTypeName().GetString()) << ": "
        << platform::WideToUtf8(binder.GetTreeFiller()->GetItemName().GetString()) << "\n";
    for (int index = 0; index < grid.GetPropertyCount(); ++index)
        Dump(*grid.GetProperty(index), "", out);
    return out.str();
}

class ConnectionRows : public consumertest::ConsumerDrawing {};

TEST_F(ConnectionRows, TheGridShowsTheGoldenTableOfBothKinds) {
    wl::AbonentInfo consumer = Record(11, 4, 2, std::numbers::pi / 2);
    // The height is set together with its location kind, and the three sizes 0.5, 1.25 and 2.5 all
    // differ, so rows with swapped values would show up.
    consumer.SetDepthHeightMark(wl::ProfInfoType::kHeight);
    consumer.SetHeight(0.5);
    consumer.SetConsructHeight(1.25);
    consumer.SetConsructDepth(2.5);
    ASSERT_TRUE(Connections().CreateConsumerPoint(consumer));
    wl::AbonentInfo source = Record(9, 0, 0);
    source.SetName(L"К-1");
    source.SetOrdinateText(L"Котельная");
    ASSERT_TRUE(draft->GetSourcePointCollection().CreateSourcePoint(source));

    // Each collection's last object is the one just created. The consumer comes before the source,
    // as in the golden table.
    const std::string shown = Rows(*Connections().GetObjects().back()) +
                              Rows(*draft->GetSourcePointCollection().GetObjects().back());
    // Beside the plan fixture's folder, warmline/tests.
    std::ifstream golden(std::filesystem::path(KEST_PLAN_FIXTURE).parent_path().parent_path() /
                         "plan-nodes/tests/data/connection_rows.golden");
    std::stringstream expected;
    // If the table cannot be opened, the expected text stays empty and the comparison below fails,
    // since the shown text has at least its headings.
    expected << golden.rdbuf();
    EXPECT_EQ(shown, expected.str()) << shown;
}

}  // namespace
