/*
 * Tests a property grid row that holds a number, both how it is shown and what typed text does to
 * it. Rows are added to the fixture's grid, text is typed into them, and the grid's list of
 * changed rows shows whether an edit counted.
 */
#include <string>
#include <utility>
#include <vector>

#include "controls/MarkProperty.h"
#include "controls/tests/PropertyGridTestSupport.h"
#include "platform/base/strings/Utf8.h"

namespace kest::controls {
namespace {

using testing::PropertyGridTest;

TEST_F(PropertyGridTest, MarkRowShowsTwoDecimalsWithACommaAndAnUndefinedMarkAsText) {
    // The limit for an undefined mark lies between -19999.5 and -19999. Other values are rounded
    // to two decimals, so 12.345 becomes 12,35.
    const std::vector<std::pair<double, std::wstring>> cases = {
        {-20000, L"не определено"},
        {-19999.5, L"не определено"},
        {-19999, L"-19999,00"},
        {12.345, L"12,35"},
        {0, L"0,00"},
        {154.2, L"154,20"},
    };
    for (const auto& [mark, text] : cases) {
        auto* row = Add(new CMFCMarkProperty(L"Отметка", L"Отметка земли", mark));
        EXPECT_EQ(row->FormatProperty().str(), text) << mark;
        EXPECT_EQ(row->GetValue().vt, VT_R8);
        EXPECT_FALSE(row->IsGroup());
        EXPECT_STREQ(row->GetDescription(), L"Отметка земли");
    }
}

TEST_F(PropertyGridTest, MarkRowStoresATypedNumberAndNotifiesOnlyWhenItChanged) {
    auto* row = Add(new CMFCMarkProperty(L"Отметка", L"", 100));
    TypeInto(row, L"12,5");
    EXPECT_EQ(row->GetValue().dblVal, 12.5);
    ASSERT_EQ(m_grid.changed.size(), 1U);
    EXPECT_EQ(m_grid.changed[0], row);
    // The same value again adds no notice; the two later edits bring the count from 1 to 3.
    TypeInto(row, L"12,5");
    EXPECT_EQ(m_grid.changed.size(), 1U);
    // A point works as well as a comma, and text after the number is ignored.
    TypeInto(row, L"7.25 м");
    EXPECT_EQ(row->GetValue().dblVal, 7.25);
    TypeInto(row, L"0");
    EXPECT_EQ(row->GetValue().dblVal, 0.0);
    EXPECT_EQ(m_grid.changed.size(), 3U);
}

TEST_F(PropertyGridTest, MarkRowKeepsItsValueForATextWithoutANumber) {
    auto* row = Add(new CMFCMarkProperty(L"Отметка", L"", 154.2));
    // A number must come first: the 12 after a letter is not picked up.
    for (const wchar_t* text : {L"нет", L"", L"-", L",", L"м 12"}) {
        TypeInto(row, text);
        EXPECT_EQ(row->GetValue().dblVal, 154.2) << platform::WideToUtf8(text);
    }
    EXPECT_TRUE(m_grid.changed.empty());
}

TEST_F(PropertyGridTest, MarkRowTypedTheUndefinedTextChangesNothing) {
    // With 42 the row shows that typing this text does not make a defined mark undefined.
    for (const double mark : {-20000.0, 42.0}) {
        auto* row = Add(new CMFCMarkProperty(L"Отметка", L"", mark));
        TypeInto(row, L"не определено");
        EXPECT_EQ(row->GetValue().dblVal, mark);
    }
    EXPECT_TRUE(m_grid.changed.empty());
}

}  // namespace
}  // namespace kest::controls
