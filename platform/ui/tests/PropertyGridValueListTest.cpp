// A value-list row: a group whose own value is the list of its sub-rows' values, joined by
// the grid's list delimiter and a blank.

#include <gtest/gtest.h>

#include "platform/ui/controls/PropertyGrid.h"

namespace {

// The two sub-rows are a text with a comma of its own and a number, so a test sees both a value
// kept as written and one formatted.
CMFCPropertyGridProperty* ValueList(const wchar_t* name, BOOL isValueList = TRUE) {
    auto* row = new CMFCPropertyGridProperty(name, 0, isValueList);
    row->AddSubItem(new CMFCPropertyGridProperty(L"X", COleVariant(L"1,5")));
    row->AddSubItem(new CMFCPropertyGridProperty(L"Y", COleVariant(2.25)));
    return row;
}

TEST(PropertyGridValueList, ShowsItsSubRowsValuesJoinedByTheGridsDelimiter) {
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                               CRect(0, 0, 300, 300), nullptr, 0));
    CMFCPropertyGridCtrl grid;
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &owner, 9));
    CMFCPropertyGridProperty* point = ValueList(L"Точка");
    CMFCPropertyGridProperty* group = ValueList(L"Группа", FALSE);
    grid.AddProperty(point);
    grid.AddProperty(group);
    // The text 1,5 is kept, then come the delimiter and a blank, and 2.25 is written with six
    // decimals.
    EXPECT_STREQ(point->FormatProperty(), L"1,5, 2.250000");
    EXPECT_STREQ(group->FormatProperty(), L"") << "a plain group has no value";
    grid.SetListDelimiter(L';');
    // Only the joint changes; the comma inside 1,5 is part of the value. The delimiter is read at
    // formatting, so rows already added follow it.
    EXPECT_STREQ(point->FormatProperty(), L"1,5; 2.250000");
    grid.DestroyWindow();
    owner.DestroyWindow();
}

TEST(PropertyGridValueList, OutsideAGridTheDelimiterIsAComma) {
    CMFCPropertyGridProperty* point = ValueList(L"Точка");
    EXPECT_STREQ(point->FormatProperty(), L"1,5, 2.250000");
    // No grid took this row over, so the test deletes it.
    delete point;
}

}  // namespace
