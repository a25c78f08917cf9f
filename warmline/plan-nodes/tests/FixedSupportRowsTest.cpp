// The navigator's view of a fixed support: its node and its rows against
// fixed_support_rows.txt, one line a row: group, row (a sub-row under its row's name), the
// text shown, whether it can be edited, the description.

#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportFillers.h"
#include "warmline/plan-nodes/tests/FixedSupportTesting.h"

namespace {

using fixsuptest::Record;

std::string Line(const std::wstring& path, CMFCPropertyGridProperty& row) {
    return platform::WideToUtf8(path + L"\t" + row.FormatProperty().str() + L"\t" +
                                (row.IsAllowEdit() ? L"edit" : L"read") + L"\t" +
                                row.GetDescription()) +
           "\n";
}

// Every row under the group, sub-rows after their row.
std::string Rows(const std::wstring& path, const CMFCPropertyGridProperty& group) {
    std::string text;
    for (int index = 0; index < group.GetSubItemsCount(); ++index) {
        CMFCPropertyGridProperty& row = *group.GetSubItem(index);
        const std::wstring name = path + L"/" + row.GetName();
        text += Line(name, row) + Rows(name, row);
    }
    return text;
}

std::filesystem::path Golden() {
    return (std::filesystem::path(KEST_TEST_DATA) /
            "../../../plan-nodes/tests/fixed_support_rows.txt")
        .lexically_normal();
}

class FixedSupportRows : public fixsuptest::FixedSupportDrawing {};

TEST_F(FixedSupportRows, TheNodeIsTheMarkingAndTheRowsAreTheGoldenTable) {
    wl::plan::CFixedSupport* support =
        Create(Record(L"Н-12", 1234.5678, -98.765, std::numbers::pi / 6));
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(support->GetTreeFiller()->GetTypeName(), L"Неподвижные опоры");
    EXPECT_EQ(support->GetTreeFiller()->GetItemName(), L"Н-12");
    EXPECT_EQ(support->GetPropFiller()->GetObjectId(), support->getObjectId());

    CMFCPropertyGridCtrl grid;
    support->GetPropFiller()->FillProperties(&grid);
    support->GetPropFiller()->FillProperties(nullptr);
    std::string shown;
    for (int index = 0; index < grid.GetPropertyCount(); ++index) {
        CMFCPropertyGridProperty& group = *grid.GetProperty(index);
        EXPECT_TRUE(group.IsExpanded());
        shown += platform::WideToUtf8(group.GetName()) + "\n" + Rows(group.GetName(), group);
    }
    EXPECT_EQ(shown, kest::testing::ReadBytes(Golden()));
}

}  // namespace
