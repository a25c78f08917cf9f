/*
 * Checks a property row for a 2D point, whose coordinates are edited in two number rows below it.
 * An edit of a sub-row lands in the point that the parent refers to, which is its own copy or, if
 * a pointer was passed, the caller's point. The parent's text is formatted from that same point
 * and so follows the edit.
 */
#include "controls/Point2dProperty.h"
#include "controls/ValueProperties.h"
#include "controls/tests/PropertyGridTestSupport.h"

namespace kest::controls {
namespace {

using testing::PropertyGridTest;

TEST_F(PropertyGridTest, PointRowIsAListOfItsXAndYRowsThatIsNotEditedItself) {
    auto* row =
        Add(new CMFCPoint2dProperty(L"Положение", AcGePoint2d(1.5, -2.25), L"Точка вставки"));
    EXPECT_TRUE(row->IsGroup());
    EXPECT_TRUE(row->IsValueList());
    EXPECT_FALSE(row->IsAllowEdit());
    EXPECT_STREQ(row->GetDescription(), L"Точка вставки");
    EXPECT_EQ(row->GetData(), 0U);
    ASSERT_EQ(row->GetSubItemsCount(), 2);
    const struct {
        const wchar_t* name;
        const wchar_t* description;
        double value;
    } rows[] = {{L"X", L"X-coordinate", 1.5}, {L"Y", L"Y-coordinate", -2.25}};
    for (int i = 0; i < 2; ++i) {
        auto* sub = dynamic_cast<CDoubleProperty*>(row->GetSubItem(i));
        ASSERT_NE(sub, nullptr);
        EXPECT_STREQ(sub->GetName(), rows[i].name);
        EXPECT_STREQ(sub->GetDescription(), rows[i].description);
        EXPECT_EQ(sub->GetDouble(), rows[i].value);
        EXPECT_TRUE(sub->IsAllowEdit());
    }
    EXPECT_STREQ(row->FormatProperty(), L"1.50, -2.25");
}

TEST_F(PropertyGridTest, PointRowWithoutABoundPointEditsACopyOfItsOwn) {
    const AcGePoint2d given(3, 4);
    auto* row = Add(new CMFCPoint2dProperty(L"Положение", given, L""));
    row->Expand();
    TypeInto(row->GetSubItem(0), L"7,5");
    EXPECT_EQ(row->GetPoint(), AcGePoint2d(7.5, 4));
    // The row took a copy, so the caller's point stays as it was.
    EXPECT_EQ(given, AcGePoint2d(3, 4));
    EXPECT_STREQ(row->FormatProperty(), L"7.50, 4.00");
    ASSERT_EQ(m_grid.changed.size(), 1U);
    // The grid is told about the edited coordinate row, once, and not about its parent.
    EXPECT_EQ(m_grid.changed[0], row->GetSubItem(0));
}

TEST_F(PropertyGridTest, PointRowBoundToAPointTakesTheValueAndWritesEditsThrough) {
    AcGePoint2d bound(100, 100);
    auto* row = Add(new CMFCPoint2dProperty(L"Положение", AcGePoint2d(1, 2), L"", &bound));
    // At construction the value goes from the argument into the bound point, replacing 100, 100.
    EXPECT_EQ(bound, AcGePoint2d(1, 2));
    row->Expand();
    TypeInto(row->GetSubItem(1), L"-6");
    EXPECT_EQ(bound, AcGePoint2d(1, -6));
    // Comparing addresses shows that the row works on the caller's point itself, so it must live
    // as long as the row uses it.
    EXPECT_EQ(&row->GetPoint(), &bound);
}

}  // namespace
}  // namespace kest::controls
