/*
 * Checks property grid rows that offer a choice of texts standing for numbers, and group rows that
 * know their grid and can be searched by name. Tests add options to a row, pick a text through the
 * in-place window, and compare the stored number with the text shown. The edge cases are numbers
 * without a text, texts shared by several numbers, and texts that are not on offer.
 */
#include "controls/ChoiceProperties.h"
#include "controls/tests/PropertyGridTestSupport.h"

namespace kest::controls {
namespace {

using testing::PropertyGridTest;

// Chooses a text in the row's in-place window, as picking it from the list does.
void Choose(CMFCPropertyGridCtrl& grid, CMFCPropertyGridProperty* row, const wchar_t* text) {
    // Opening the edit creates the window that takes the text, and ending it hands the text back
    // to the row. The text need not be one of the options, which the tests use for unknown input.
    // A failed ASSERT leaves this helper but not the calling test.
    ASSERT_TRUE(grid.EditItem(row));
    row->GetInPlaceWnd()->SetWindowText(text);
    ASSERT_TRUE(grid.EndEditItem());
}

std::vector<std::wstring> Options(const CMFCPropertyGridProperty* row) {
    std::vector<std::wstring> options;
    for (int i = 0; i < row->GetOptionCount(); ++i) options.emplace_back(row->GetOption(i));
    return options;
}

TEST_F(PropertyGridTest, EnumerationRowWithoutAnOptionForItsValueShowsNothingUntilOneIsAdded) {
    auto* row = Add(new CMFCPropertyGridEnumProperty(L"Kind", L"", 7));
    row->AddEnumOption(L"One", 1);
    // The row holds 7 while just 1 has a text, so it shows nothing. The 7 is kept, as adding its
    // option later makes the text appear.
    EXPECT_EQ(row->FormatProperty(), L"");
    row->AddEnumOption(L"Seven", 7);
    EXPECT_EQ(row->FormatProperty(), L"Seven");
    EXPECT_EQ(DrawValue(row)[0].text, L"Seven");
}

TEST_F(PropertyGridTest, EnumerationRowTakesTheLargestValueOfADuplicatedText) {
    auto* row = Add(new CMFCPropertyGridEnumProperty(L"Kind", L"", 0));
    row->AddEnumOption(L"Same", 2);
    row->AddEnumOption(L"Same", 5);
    row->AddEnumOption(L"Other", 3);
    // The two options named "Same" are offered once, in the place of the first.
    EXPECT_EQ(Options(row), (std::vector<std::wstring>{L"Same", L"Other"}));
    // An edit hands back just the text, so 2 and 5 both fit "Same", and the larger is taken.
    Choose(m_grid, row, L"Same");
    EXPECT_EQ(row->GetData(), 5u);
    // A text that matches no option leaves the value at 5.
    Choose(m_grid, row, L"Nothing");
    EXPECT_EQ(row->GetData(), 5u);
    // Every end of an edit is told, changed or not.
    EXPECT_GE(m_grid.changed.size(), 2u);
}

TEST_F(PropertyGridTest, EnumerationValueAddedTwiceKeepsItsFirstText) {
    auto* row = Add(new CMFCPropertyGridEnumProperty(L"Kind", L"", 4));
    row->AddEnumOption(L"First", 4);
    row->AddEnumOption(L"Second", 4);
    // Both texts stand for 4. Either can be picked from the list, but the one added first is
    // shown.
    EXPECT_EQ(row->FormatProperty(), L"First");
    EXPECT_EQ(Options(row), (std::vector<std::wstring>{L"First", L"Second"}));
}

TEST_F(PropertyGridTest, ComboRowSelectsByDataAndTakesTheUsersChoice) {
    auto* row = Add(new CMFCGridCombobox(L"Layer", L"", 10));
    row->AddEnumOption(L"Ten", 10);
    row->AddEnumOption(L"Twenty", 20);
    // This number needs more than 32 bits, so the test also shows that item data is not cut to a
    // 32-bit value.
    row->AddEnumOption(L"Twenty", 0xFFFFFFFFFFull);
    // After a failed selection the row formats as empty, although its own data, 10, has the text
    // "Ten".
    EXPECT_FALSE(row->SelectByData(30));
    EXPECT_EQ(row->FormatProperty(), L"");
    EXPECT_TRUE(row->SelectByData(20));
    EXPECT_EQ(row->FormatProperty(), L"Twenty");
    // Selecting by data changes the text shown, but the current item data stays at 10 until an
    // edit picks a text.
    EXPECT_EQ(row->GetCurrItemData(), 10u);
    Choose(m_grid, row, L"Twenty");
    // "Twenty" stands for both 20 and the large number, and as in the enumeration row the larger
    // one wins. The unknown text that follows changes nothing.
    EXPECT_EQ(row->GetCurrItemData(), 0xFFFFFFFFFFull);
    Choose(m_grid, row, L"Unknown");
    EXPECT_EQ(row->GetCurrItemData(), 0xFFFFFFFFFFull);
    Choose(m_grid, row, L"Ten");
    EXPECT_EQ(row->GetCurrItemData(), 10u);
    EXPECT_EQ(row->FormatProperty(), L"Ten");
}

TEST_F(PropertyGridTest, GroupRowKnowsItsGridOnceAdded) {
    auto* group = new CParentGridProperty(L"Pipe");
    EXPECT_EQ(group->GetParentGrid(), nullptr);
    auto* inner = new CParentGridProperty(L"Inner");
    // The inner group joins before its parent is in a grid, so adding the parent must pass the
    // grid down to rows it already holds.
    group->AddSubItem(inner);
    Add(group);
    EXPECT_EQ(group->GetParentGrid(), &m_grid);
    EXPECT_EQ(inner->GetParentGrid(), &m_grid);
}

TEST_F(PropertyGridTest, SubRowsAreFoundByExactNameAmongDirectChildrenOnly) {
    auto* group = new CParentGridProperty(L"Pipe");
    auto* inner = new CParentGridProperty(L"Inner");
    auto* diameter = new CMFCPropertyGridProperty(L"Diameter", COleVariant(1.0));
    inner->AddSubItem(new CMFCPropertyGridProperty(L"Deep", COleVariant(1.0)));
    group->AddSubItem(diameter);
    group->AddSubItem(inner);
    // A second row with the same name comes after the first; the search has to return the first
    // one.
    group->AddSubItem(new CMFCPropertyGridProperty(L"Diameter", COleVariant(2.0)));
    Add(group);
    EXPECT_EQ(FindMFCGridProp(nullptr, L"Diameter"), nullptr);
    EXPECT_EQ(FindMFCGridProp(group, L"Diameter"), diameter);
    EXPECT_EQ(FindMFCGridProp(group, L"diameter"), nullptr);
    // "Deep" exists, but one level further down, inside "Inner", and the search does not descend.
    EXPECT_EQ(FindMFCGridProp(group, L"Deep"), nullptr);
    EXPECT_EQ(FindMFCGridProp(group, L"Inner"), inner);
}

}  // namespace
}  // namespace kest::controls
