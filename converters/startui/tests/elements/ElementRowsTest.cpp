/*
 * Runs every kind in the table through the property grid and checks its rows: their type and
 * order, what an edit writes, what is refused, and the letters used in captions and descriptions.
 * Most tests follow one path: make an element, Show it, type into a row, Apply the filler, then
 * compare key snapshots from before and after. The pane's modified flag tells whether the grid
 * accepted the typing. A new element for each edit keeps one row's change out of the next check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ChoiceProperties.h"
#include "controls/ValueProperties.h"
#include "converters/startui/pane/GridFillerFactory.h"
#include "converters/startui/tests/elements/ElementKinds.h"
#include "converters/startui/tests/pane/GridHost.h"
#include "platform/base/strings/Utf8.h"

namespace {

using startuitest::ElementKind;
using startuitest::ElementKinds;
using startuitest::KeySnapshot;

// Maps a live row to the letter used in the row strings, with the first successful cast deciding.
// A question mark occurs in none of those strings, so an unexpected row makes the comparison fail.
char RowKind(CMFCPropertyGridProperty* row) {
    using namespace kest::controls;
    if (dynamic_cast<CMFCPropertyGridEnumProperty*>(row) != nullptr) return 'e';
    if (dynamic_cast<CDoubleProperty*>(row) != nullptr) return 'r';
    if (dynamic_cast<CIntegerProperty*>(row) != nullptr) return row->IsAllowEdit() ? 'i' : 'I';
    if (dynamic_cast<CStringProperty*>(row) == nullptr) return '?';
    // Text rows are split by two properties. Editable without options is 't', read-only without
    // options is 'T', and read-only with options is 'c'. Free text combined with options has no
    // letter.
    if (row->IsAllowEdit()) return row->GetOptionCount() == 0 ? 't' : '?';
    return row->GetOptionCount() == 0 ? 'T' : 'c';
}

// The index of the changed key, or -1 when none or more than one changed.
int OnlyChange(const std::vector<std::wstring>& before, const std::vector<std::wstring>& after) {
    // A differing number of keys also counts as no single change, and the loop can then index both
    // lists alike.
    if (before.size() != after.size()) return -1;
    int changed = -1;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i]) continue;
        // A second difference ends the search: {"a=1", "b=2"} against {"a=1", "b=3"} gives 1, but
        // against {"a=0", "b=3"} it gives -1.
        if (changed >= 0) return -1;
        changed = static_cast<int>(i);
    }
    return changed;
}

// Cuts at the first equals sign, so a value may contain others: "k=a=b" gives "a=b". Without any
// sign, npos + 1 wraps to 0 and the whole text comes back.
std::wstring ValueOf(const std::wstring& key) { return key.substr(key.find(L'=') + 1); }

class ElementRowsTest : public startuitest::GridHostTest {
protected:
    // The text a user types into the row: another option, or a value no element holds.
    std::vector<std::wstring> Edits(CMFCPropertyGridProperty* row) {
        switch (RowKind(row)) {
            case 't':
                return {L"новое"};
            case 'i':
                return {L"4242"};
            case 'r':
                // Two candidates because some rows have bounds. A row limited to 0.05 to 0.4
                // refuses 0.7 but takes 0.35, and one limited to 0.6 to 1 takes 0.7 at once.
                return {L"0,7", L"0,35"};
            default:
                break;
        }
        // For choices and enumerations, picks the first option that differs from the text shown,
        // since choosing the current one would change nothing.
        const CString shown = row->FormatProperty();
        for (int i = 0; i < row->GetOptionCount(); ++i)
            if (shown != row->GetOption(i)) return {row->GetOption(i)};
        // With no other option there is nothing to type, and the caller's check of the modified
        // flag then fails for that row.
        return {};
    }
};

TEST_F(ElementRowsTest, EachKindShowsItsRowsInOrder) {
    for (const ElementKind& kind : ElementKinds()) {
        const auto element = kind.make();
        auto filler = Show(kind.kind, *element);
        ASSERT_NE(filler, nullptr) << kind.name;
        // Collecting all the letters first means a failure prints the whole layout next to the
        // expected one.
        std::string rows;
        for (int i = 0; i < Group()->GetSubItemsCount(); ++i)
            rows += RowKind(Group()->GetSubItem(i));
        EXPECT_EQ(rows, kind.rows) << kind.name;
        // Filling the grid must not count as an edit, or the flag could not show that typing was
        // accepted.
        EXPECT_FALSE(m_pane.IsModified()) << kind.name;
    }
}

TEST_F(ElementRowsTest, ANullGroupGetsNoRows) {
    for (const ElementKind& kind : ElementKinds()) {
        const auto element = kind.make();
        auto filler = start::CreateGridFiller(kind.kind);
        // With no group to fill, the filler has no rows to read back. Apply must still report
        // success and leave the keys as they are.
        filler->Fill(nullptr, element.get());
        const auto before = KeySnapshot(*element);
        EXPECT_TRUE(filler->Apply(element.get())) << kind.name;
        EXPECT_EQ(KeySnapshot(*element), before) << kind.name;
    }
}

// Every editable row, edited alone, writes only its own key, with the value typed.
TEST_F(ElementRowsTest, AnEditedRowWritesItsKeyAlone) {
    for (const ElementKind& kind : ElementKinds()) {
        for (int index = 0; index < static_cast<int>(kind.rows.size()); ++index) {
            const char type = kind.rows[static_cast<std::size_t>(index)];
            // Read-only rows have their own test below.
            if (type == 'T' || type == 'I') continue;
            const auto element = kind.make();
            const auto before = KeySnapshot(*element);
            auto filler = Show(kind.kind, *element);
            CMFCPropertyGridProperty* row = Group()->GetSubItem(index);
            std::wstring typed;
            for (const std::wstring& edit : Edits(row)) {
                // An enumeration is set by picking an option, while a list-only choice takes the
                // option's text through typing.
                if (type == 'e')
                    PickOption(row, edit);
                else
                    TypeInto(row, edit);
                typed = edit;
                // Stops at the first accepted value, so typed holds what the row really took and
                // the second candidate does not overwrite it.
                if (m_pane.IsModified()) break;
            }
            const std::string where = std::string(kind.name) + " row " + std::to_string(index + 1);
            ASSERT_TRUE(m_pane.IsModified()) << where;
            EXPECT_TRUE(filler->Apply(element.get())) << where;
            const auto after = KeySnapshot(*element);
            const int changed = OnlyChange(before, after);
            // A result of -1 would be used as an index below, so the test has to end here.
            ASSERT_GE(changed, 0) << where;
            const std::wstring value = ValueOf(after[static_cast<std::size_t>(changed)]);
            // Choices and enumerations store a code rather than the text picked, so for them the
            // check ends with exactly one key having changed.
            if (type == 't' || type == 'i') {
                EXPECT_EQ(value, typed) << where;
            } else if (type == 'r') {
                // The comma sits at position 1 in both candidates, so "0,7" becomes "0.7" before
                // parsing. The tolerance allows for a different number of digits in the key's
                // text.
                EXPECT_NEAR(std::stod(value), std::stod(std::wstring(typed).replace(1, 1, L".")),
                            1e-9)
                    << where;
            }
        }
    }
}

// A text that is not a whole number is refused as a list-only row refuses free text: the
// row keeps its value and nothing is written.
TEST_F(ElementRowsTest, IntegerRowsRefuseATextThatIsNoWholeNumber) {
    for (const ElementKind& kind : ElementKinds()) {
        for (int index = 0; index < static_cast<int>(kind.rows.size()); ++index) {
            if (kind.rows[static_cast<std::size_t>(index)] != 'i') continue;
            // Covers a fraction with a point and with a comma, letters after and before the
            // digits, empty text, and a number beyond the 32-bit int limit of 2147483647.
            for (const wchar_t* typed : {L"12.7", L"12,7", L"12x", L"x12", L"", L"99999999999"}) {
                const auto element = kind.make();
                const auto before = KeySnapshot(*element);
                auto filler = Show(kind.kind, *element);
                auto* row =
                    dynamic_cast<kest::controls::CIntegerProperty*>(Group()->GetSubItem(index));
                ASSERT_NE(row, nullptr);
                // The value is read before typing, as the row itself must fall back to it, not
                // just the element.
                const int shown = row->GetInteger();
                TypeInto(row, typed);
                const std::string where = std::string(kind.name) + " row " +
                                          std::to_string(index + 1) + " typed \"" +
                                          platform::WideToUtf8(typed) + "\"";
                EXPECT_EQ(row->GetInteger(), shown) << where;
                EXPECT_FALSE(m_pane.IsModified()) << where;
                // Refused typing is no error for Apply: it returns true and has nothing to write.
                EXPECT_TRUE(filler->Apply(element.get())) << where;
                EXPECT_EQ(KeySnapshot(*element), before) << where;
            }
        }
    }
}

TEST_F(ElementRowsTest, ReadOnlyRowsTakeNoTyping) {
    for (const ElementKind& kind : ElementKinds()) {
        for (int index = 0; index < static_cast<int>(kind.rows.size()); ++index) {
            const char type = kind.rows[static_cast<std::size_t>(index)];
            if (type != 'T' && type != 'I') continue;
            const auto element = kind.make();
            auto filler = Show(kind.kind, *element);
            CMFCPropertyGridProperty* row = Group()->GetSubItem(index);
            // A read-only row may refuse to open or may open without an edit window, and either is
            // fine. If a window does appear, the typing goes ahead and must still leave the pane
            // unmodified.
            if (m_grid.EditItem(row) && row->GetInPlaceWnd() != nullptr) {
                platform::ui::TypeText(L"99");
                platform::ui::PressKey(VK_RETURN);
            }
            EXPECT_FALSE(m_pane.IsModified()) << kind.name;
        }
    }
}

bool Contains(const std::wstring& text, wchar_t letter) {
    return text.find(letter) != std::wstring::npos;
}

// Look-alike letters stand where the system's texts have them, and nowhere else.
TEST_F(ElementRowsTest, LookAlikeLettersStandWhereTheyBelong) {
    // This letter looks like the Latin X, so the two can only be told apart by code point.
    constexpr wchar_t kCyrillicHa = L'\u0425';
    constexpr wchar_t kUkrainianIe = L'\u0454';
    // Rows count from 1 here, as in the failure messages, so row 3 is sub-item index 2. Caption
    // and description are separate because a row may have the letter in just one of them.
    struct Place {
        int kind;
        int row;
        bool inCaption;
        bool inDescription;
    };
    const std::vector<Place> cyrillicHa = {
        {start::START::PIPE_LOT, 3, true, true},
        {start::START::F_SUPPORT, 2, true, true},
        {start::START::NS_SUPPORT, 3, false, true},
    };
    const std::vector<Place> ukrainianIe = {
        {start::START::REDUCER, 10, true, true},
        {start::START::REDUCER_EXC, 10, true, true},
    };
    auto expected = [](const std::vector<Place>& places, int kind, int row, bool caption) {
        for (const Place& place : places)
            if (place.kind == kind && place.row == row)
                return caption ? place.inCaption : place.inDescription;
        // A row not listed must not contain the letter at all, so the comparisons below also catch
        // strays.
        return false;
    };
    for (const ElementKind& kind : ElementKinds()) {
        const auto element = kind.make();
        auto filler = Show(kind.kind, *element);
        for (int i = 0; i < Group()->GetSubItemsCount(); ++i) {
            const std::wstring caption = Group()->GetSubItem(i)->GetName();
            const std::wstring description = Group()->GetSubItem(i)->GetDescription();
            const std::string where = std::string(kind.name) + " row " + std::to_string(i + 1);
            EXPECT_EQ(Contains(caption, kCyrillicHa), expected(cyrillicHa, kind.kind, i + 1, true))
                << where;
            EXPECT_EQ(Contains(description, kCyrillicHa),
                      expected(cyrillicHa, kind.kind, i + 1, false))
                << where;
            EXPECT_EQ(Contains(caption, kUkrainianIe),
                      expected(ukrainianIe, kind.kind, i + 1, true))
                << where;
            EXPECT_EQ(Contains(description, kUkrainianIe),
                      expected(ukrainianIe, kind.kind, i + 1, false))
                << where;
            for (const std::wstring& text : {caption, description}) {
                // Only the first degree sign of each text is looked at. The letter has to stand
                // before it, and the test for a position above 0 keeps the index from running
                // below the start.
                const auto degree = text.find(L'\u00B0');
                if (degree != std::wstring::npos) {
                    EXPECT_TRUE(degree > 0 && text[degree - 1] == L'C') << where;
                }
            }
            // The first caption starts with the numero sign for every kind except material and
            // soil.
            if (i == 0 && kind.kind != start::START::MATERIAL &&
                kind.kind != start::START::GROUND) {
                EXPECT_EQ(caption.front(), L'\u2116') << where;
            }
        }
    }
}

}  // namespace
