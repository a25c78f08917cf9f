#include "controls/ValueProperties.h"
#include "controls/tests/PropertyGridTestSupport.h"

namespace kest::controls {
namespace {

using testing::PropertyGridTest;

TEST_F(PropertyGridTest, RealRowShowsItsBoundVariableEachTimeItIsDrawn) {
    double bound = 0;
    auto* row = Add(new CDoubleProperty(L"Length", L"Pipe length", 2.5, &bound));
    EXPECT_EQ(bound, 2.5);
    bound = 3.14159;
    auto drawn = DrawValue(row);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, L"3.14");
    EXPECT_NE(drawn[0].format & DT_RIGHT, 0u);
    row->SetPrecision(3);
    EXPECT_EQ(DrawValue(row)[0].text, L"3.142");
}

TEST_F(PropertyGridTest, RealRowReadsACommaAndNotifiesOnlyOnChange) {
    double bound = 1;
    auto* row = Add(new CDoubleProperty(L"Length", L"", 1, &bound));
    TypeInto(row, L"1,5");
    EXPECT_DOUBLE_EQ(bound, 1.5);
    EXPECT_DOUBLE_EQ(row->GetDouble(), 1.5);
    ASSERT_EQ(m_grid.changed.size(), 1u);
    EXPECT_EQ(m_grid.changed[0], row);
    TypeInto(row, L"1.5");
    EXPECT_EQ(m_grid.changed.size(), 1u);
}

TEST_F(PropertyGridTest, RealRowKeepsItsValueForTextsOutOfRangeOrWithoutANumber) {
    double bound = 4;
    auto* row = Add(new CDoubleProperty(L"Length", L"", 4, &bound));
    row->SetRange(0, 10);
    for (const wchar_t* text : {L"11", L"abc", L"", L"-1"}) {
        TypeInto(row, text);
        EXPECT_DOUBLE_EQ(bound, 4) << text;
    }
    EXPECT_TRUE(m_grid.changed.empty());
    TypeInto(row, L"7abc");
    EXPECT_DOUBLE_EQ(bound, 7);
}

TEST_F(PropertyGridTest, IntegerRowRefusesValuesOutOfItsRange) {
    int bound = 5;
    auto* row = Add(new CIntegerProperty(L"Count", L"Pipes", 5, &bound));
    row->SetMinMax(0, 100);
    TypeInto(row, L"120");
    EXPECT_EQ(bound, 5);
    EXPECT_TRUE(m_grid.changed.empty());
    TypeInto(row, L"");
    EXPECT_EQ(bound, 5);
    TypeInto(row, L"-7");  // digits only: the minus never arrives
    EXPECT_EQ(bound, 7);
    TypeInto(row, L"7");
    EXPECT_EQ(m_grid.changed.size(), 1u);
}

TEST_F(PropertyGridTest, IntegerRowTakesAMinusOnlyWhenItsRangeReachesBelowZero) {
    int bound = 5;
    auto* row = Add(new CIntegerProperty(L"Weight", L"", 5, &bound));
    TypeInto(row, L"-3");
    EXPECT_EQ(bound, -3);
    row->SetMinMax(-10, 10);
    TypeInto(row, L"-7");
    EXPECT_EQ(bound, -7);
}

TEST_F(PropertyGridTest, RangePromptsAreAppendedToTheDescription) {
    auto* count = Add(new CIntegerProperty(L"Count", L"Pipes", 5));
    count->SetMinMax(0, 100);
    EXPECT_STREQ(count->GetDescription(), L"Pipes. Введите целое число от 0 до 100.");
    count->SetMinMax(1, 2);
    EXPECT_STREQ(count->GetDescription(),
                 L"Pipes. Введите целое число от 0 до 100.. Введите целое число от 1 до 2.");
    auto* length = Add(new CDoubleProperty(L"Length", L"Metres", 5));
    length->SetPrecision(1);
    length->SetRange(0.5, 12);
    EXPECT_STREQ(length->GetDescription(), L"Metres. Введите число от 0.5 до 12.0.");
}

TEST_F(PropertyGridTest, StringRowWritesItsBoundStringAndRespectsItsLimit) {
    CString bound;
    auto* row = Add(new CStringProperty(L"Name", L"", L"T1", &bound));
    EXPECT_EQ(bound, L"T1");
    TypeInto(row, L"T1");
    EXPECT_TRUE(m_grid.changed.empty());
    row->SetLimitText(3);
    TypeInto(row, L"Trace");
    EXPECT_EQ(bound, L"Tra");
    EXPECT_EQ(m_grid.changed.size(), 1u);
    bound = L"changed";
    EXPECT_EQ(DrawValue(row)[0].text, L"changed");
}

// With free editing off a row without options takes no typing, and a row with options takes
// only one of them.
TEST_F(PropertyGridTest, RowsWithFreeEditingOffTakeOnlyTheirOptions) {
    CString fixed;
    auto* readOnly = Add(new CStringProperty(L"Node", L"", L"12", &fixed));
    readOnly->AllowEdit(FALSE);
    TypeInto(readOnly, L"15");
    EXPECT_EQ(fixed, L"12");
    EXPECT_FALSE(readOnly->IsModified());

    CString picked;
    auto* choice = Add(new CStringProperty(L"Check", L"", L"Да", &picked));
    choice->AddOption(L"Да");
    choice->AddOption(L"Нет");
    choice->AllowEdit(FALSE);
    TypeInto(choice, L"Может быть");
    EXPECT_EQ(picked, L"Да");
    TypeInto(choice, L"Нет");
    EXPECT_EQ(picked, L"Нет");

    int number = 0;
    auto* integer = Add(new CIntegerProperty(L"Code", L"", -1, &number));
    integer->AllowEdit(FALSE);
    TypeInto(integer, L"7");
    EXPECT_EQ(number, -1);

    double real = 0;
    auto* decimal = Add(new CDoubleProperty(L"Length", L"", 2.5, &real));
    decimal->AllowEdit(FALSE);
    TypeInto(decimal, L"7");
    EXPECT_EQ(real, 2.5);
    EXPECT_EQ(m_grid.changed.size(), 1u);
}

// A row whose string may go first stops writing into it; its own text then carries the edits.
TEST_F(PropertyGridTest, StringRowWithoutAutoUpdateKeepsEditsToItselfUntilItIsOnAgain) {
    CString bound;
    auto* row = Add(new CStringProperty(L"Name", L"", L"T1", &bound));
    row->AllowAutoUpdateValue(false);
    EXPECT_EQ(row->GetString(), L"T1");
    TypeInto(row, L"T2");
    EXPECT_EQ(bound, L"T1");
    EXPECT_EQ(row->GetString(), L"T2");
    EXPECT_EQ(m_grid.changed.size(), 1u);
    bound = L"changed";
    EXPECT_EQ(DrawValue(row)[0].text, L"T2");
    row->AllowAutoUpdateValue(true);
    EXPECT_EQ(DrawValue(row)[0].text, L"changed");
    TypeInto(row, L"T3");
    EXPECT_EQ(bound, L"T3");
}

TEST_F(PropertyGridTest, UnboundStringRowKeepsItsTextWhateverItsAutoUpdate) {
    auto* row = Add(new CStringProperty(L"Name", L"", L"T1"));
    row->AllowAutoUpdateValue(true);
    EXPECT_EQ(row->GetString(), L"T1");
    row->AllowAutoUpdateValue(false);
    TypeInto(row, L"T2");
    row->AllowAutoUpdateValue(true);
    EXPECT_EQ(row->GetString(), L"T2");
}

TEST_F(PropertyGridTest, VariesStateShowsTheMarkerUntilAValueIsSet) {
    auto* name = Add(new CStringProperty(L"Name", L"", L"T1"));
    auto* count = Add(new CIntegerProperty(L"Count", L"", 3));
    auto* length = Add(new CDoubleProperty(L"Length", L"", 2));
    auto* flag = Add(new CBooleanProperty(L"Flag", L"", true));
    name->SetVaries();
    count->SetVaries();
    length->SetVaries();
    flag->SetVaries();
    struct Expected {
        CMFCPropertyGridProperty* row;
        UINT alignment;
    };
    for (const Expected& item : {Expected{name, DT_LEFT}, Expected{count, DT_RIGHT},
                                 Expected{length, DT_RIGHT}, Expected{flag, DT_RIGHT}}) {
        const auto drawn = DrawValue(item.row);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].text, L"*РАЗЛИЧНЫЕ*");
        EXPECT_EQ(drawn[0].format & (DT_RIGHT | DT_CENTER), item.alignment);
    }
    name->SetValue(CString(L"T2"));
    count->SetValue(4);
    length->SetValue(2.5);
    flag->SetValueBool(false);
    EXPECT_FALSE(name->IsVaries() || count->IsVaries() || length->IsVaries() || flag->IsVaries());
    EXPECT_EQ(DrawValue(name)[0].text, L"T2");
    EXPECT_EQ(DrawValue(count)[0].text, L"4");
    EXPECT_EQ(DrawValue(length)[0].text, L"2.50");
    EXPECT_EQ(DrawValue(flag)[0].kind, platform::ui::DrawnItem::CheckBox);
}

TEST_F(PropertyGridTest, AnEditEndsTheVariesState) {
    auto* count = Add(new CIntegerProperty(L"Count", L"", 3));
    count->SetVaries();
    TypeInto(count, L"3");
    EXPECT_FALSE(count->IsVaries());
}

TEST_F(PropertyGridTest, BooleanRowTogglesOnlyInsideItsCheckBox) {
    bool bound = false;
    auto* flag = Add(new CBooleanProperty(L"Flag", L"", true, &bound));
    EXPECT_FALSE(bound);  // a bound flag is left alone until the first change
    CDC dc;
    m_grid.OnDrawList(&dc);
    const CRect value = flag->GetValueRect();
    const CPoint inside(value.left + 5, value.top + 5);
    const CPoint beside(value.left + value.Height() + 10, value.top + 5);
    platform::ui::Click(m_grid.m_hWnd, beside);
    EXPECT_TRUE(flag->GetValueBool());
    EXPECT_TRUE(m_grid.changed.empty());
    platform::ui::Click(m_grid.m_hWnd, inside);
    EXPECT_FALSE(flag->GetValueBool());
    EXPECT_FALSE(bound);
    platform::ui::Click(m_grid.m_hWnd, inside);
    EXPECT_TRUE(flag->GetValueBool());
    EXPECT_TRUE(bound);
    EXPECT_EQ(m_grid.changed.size(), 2u);
}

TEST_F(PropertyGridTest, BooleanRowTogglesWithTheSpaceBar) {
    bool bound = true;
    auto* flag = Add(new CBooleanProperty(L"Flag", L"", true, &bound));
    m_grid.SetCurSel(flag);
    m_grid.SetFocus();
    platform::ui::PressKey(VK_SPACE);
    EXPECT_FALSE(flag->GetValueBool());
    EXPECT_FALSE(bound);
    platform::ui::PressKey('X');
    EXPECT_FALSE(flag->GetValueBool());
}

TEST_F(PropertyGridTest, BooleanRowDrawsTheVisualManagersCheckBox) {
    auto* flag = Add(new CBooleanProperty(L"Flag", L"", true));
    const auto drawn = DrawValue(flag);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].kind, platform::ui::DrawnItem::CheckBox);
    EXPECT_EQ(drawn[0].checked, 1);
    EXPECT_EQ(drawn[0].rect.Width(), drawn[0].rect.Height());
    EXPECT_EQ(drawn[0].rect.Height(), m_grid.GetRowHeight() - 2);
    EXPECT_FALSE(flag->HasButton());
}

TEST_F(PropertyGridTest, ModifiedNumbersAreDrawnBoldWhenTheGridMarksThem) {
    m_grid.MarkModifiedProperties();
    auto* count = Add(new CIntegerProperty(L"Count", L"", 3));
    EXPECT_EQ(DrawValue(count)[0].fontWeight, FW_NORMAL);
    TypeInto(count, L"4");
    EXPECT_EQ(DrawValue(count)[0].fontWeight, FW_BOLD);
}

}  // namespace
}  // namespace kest::controls
