#include "platform/ui/answers/GridRowAnswer.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <optional>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/answers/ControlAnswer.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "platform/ui/windows/Gdi.h"
#include "platform/ui/windows/Keyboard.h"

namespace platform::ui {

namespace {

// How near a number row's value must come to the number typed.
constexpr double kSameNumber = 1e-9;

// What a row's name ends with to name its own button.
constexpr const wchar_t* kButtonPart = L"/...";

struct PathedRow {
    CMFCPropertyGridProperty* row = nullptr;
    std::wstring path;
};

void CollectRows(CMFCPropertyGridProperty* row, const std::wstring& above,
                 std::vector<PathedRow>& rows) {
    const std::wstring path = above.empty() ? row->GetName() : above + L"/" + row->GetName();
    rows.push_back({row, path});
    for (int index = 0; index < row->GetSubItemsCount(); ++index)
        CollectRows(row->GetSubItem(index), path, rows);
}

// The rows whose path is the name, or ends with it after a group's name.
std::vector<PathedRow> RowsNamed(const CMFCPropertyGridCtrl& grid, const std::wstring& name) {
    std::vector<PathedRow> all;
    for (int index = 0; index < grid.GetPropertyCount(); ++index)
        CollectRows(grid.GetProperty(index), {}, all);
    std::vector<PathedRow> named;
    for (const PathedRow& row : all)
        if (row.path == name || row.path.ends_with(L"/" + name)) named.push_back(row);
    return named;
}

bool IsNumberType(VARTYPE type) {
    return type == VT_I2 || type == VT_I4 || type == VT_INT || type == VT_R4 || type == VT_R8;
}

double NumberOf(const COleVariant& value) {
    switch (value.vt) {
        case VT_I2:
            return value.iVal;
        case VT_I4:
        case VT_INT:
            return value.lVal;
        case VT_R4:
            return value.fltVal;
        default:
            return value.dblVal;
    }
}

// The text read wholly as a number (a decimal comma as a point); none when it is not one.
std::optional<double> ReadNumber(std::wstring text) {
    std::replace(text.begin(), text.end(), L',', L'.');
    wchar_t* end = nullptr;
    const double number = std::wcstod(text.c_str(), &end);
    while (end != nullptr && *end == L' ') ++end;
    if (text.empty() || end == text.c_str() || *end != L'\0') return std::nullopt;
    return number;
}

POINT Middle(const CRect& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Where the row shows the caption inside its button area, as a user finds it: the row is
// drawn and the caption's text looked up; empty when it is not shown there.
CRect CaptionPlace(CMFCPropertyGridCtrl& grid, CMFCPropertyGridProperty& row,
                   const std::wstring& caption) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    grid.OnDrawProperty(&dc, &row);
    const CRect area = row.GetButtonRect();
    for (const DrawnItem& item : dc.Drawn())
        if (item.kind == DrawnItem::Text && item.text == caption &&
            area.PtInRect(Middle(item.rect)))
            return item.rect;
    return {};
}

// The row's one button, or with a caption the button of that caption among several.
std::wstring PressRowButton(CMFCPropertyGridCtrl& grid, CMFCPropertyGridProperty& row,
                            const std::wstring& caption) {
    CRect button = row.GetButtonRect();
    if (button.IsRectEmpty()) return L"the row has no button shown";
    if (!caption.empty()) {
        button = CaptionPlace(grid, row, caption);
        if (button.IsRectEmpty()) return L"the row shows no button \"" + caption + L"\"";
    }
    Click(grid.m_hWnd, Middle(button));
    return {};
}

// A row that takes only the items of its list.
bool IsChoiceRow(const CMFCPropertyGridProperty& row) {
    return row.GetOptionCount() > 0 && !row.IsAllowEdit();
}

// Why the row would not keep the value, checked before it is typed.
std::wstring RowRefusal(CMFCPropertyGridProperty& row, const std::wstring& value) {
    if (IsChoiceRow(row)) {
        for (int index = 0; index < row.GetOptionCount(); ++index)
            if (value == row.GetOption(index)) return {};
        return L"the row has no item \"" + value + L"\"";
    }
    if (IsNumberType(row.GetValue().vt) && !ReadNumber(value)) return L"the row takes a number";
    return {};
}

std::wstring TypeIntoRow(CMFCPropertyGridCtrl& grid, CMFCPropertyGridProperty& row,
                         const std::wstring& value) {
    if (std::wstring refused = RowRefusal(row, value); !refused.empty()) return refused;
    // A row that takes no typing and offers no items shows its value only.
    const bool readOnly = !row.IsAllowEdit() && row.GetOptionCount() == 0;
    if (readOnly || !grid.EditItem(&row) || row.GetInPlaceWnd() == nullptr)
        return L"the row is read-only";
    const HWND edit = row.GetInPlaceWnd()->m_hWnd;
    if (std::wstring refused = EditRefusal(edit, value); !refused.empty()) {
        grid.EndEditItem(FALSE);
        return refused;
    }
    const COleVariant before = row.GetValue();
    const size_t boxes = Interaction::instance().ShownMessages().size();
    if (IsChoiceRow(row)) {
        // Chosen from the row's list, which puts the item into the edit.
        ::SetWindowTextW(edit, value.c_str());
    } else {
        ::SendMessageW(edit, EM_SETSEL, 0, -1);
        PressKey(VK_DELETE);
        TypeText(value);
    }
    PressKey(VK_RETURN);
    // A box of the dialog's own has told the user already; the script answers it next.
    if (Interaction::instance().ShownMessages().size() != boxes) return {};
    if (row.IsInPlaceEditing()) {
        grid.EndEditItem(FALSE);
        return L"the row keeps its value";
    }
    // A row of items shows the item it took; a number row holds the number.
    if (row.GetOptionCount() > 0 && std::wstring(row.FormatProperty().GetString()) != value)
        return L"the row has no item \"" + value + L"\"";
    const std::optional<double> wanted = ReadNumber(value);
    if (IsNumberType(before.vt) && wanted &&
        std::abs(NumberOf(row.GetValue()) - *wanted) > kSameNumber * std::abs(*wanted))
        return L"the row holds " + std::wstring(row.FormatProperty().GetString());
    return {};
}

}  // namespace

std::wstring ExpectGridRow(const CMFCPropertyGridCtrl& grid, const std::wstring& gridName,
                           const std::wstring& name, const std::wstring& expected) {
    const std::vector<PathedRow> rows = RowsNamed(grid, name);
    const std::wstring which = L"the row \"" + name + L"\" of the property grid " + gridName;
    if (rows.empty()) return L"the property grid " + gridName + L" has no row \"" + name + L"\"";
    if (rows.size() > 1)
        return which + L" is ambiguous: \"" + rows[0].path + L"\" and \"" + rows[1].path +
               L"\" share the name; write the row's path";
    const std::wstring shown(rows.front().row->FormatProperty().GetString());
    if (shown == expected) return {};
    return which + L" shows \"" + shown + L"\", not \"" + expected + L"\"";
}

std::wstring AnswerGridRow(CMFCPropertyGridCtrl& grid, const std::wstring& gridName,
                           const std::wstring& name, const std::wstring& value) {
    const bool button = name.ends_with(kButtonPart);
    const std::wstring rowName =
        button ? name.substr(0, name.size() - std::wcslen(kButtonPart)) : name;
    const std::vector<PathedRow> rows = RowsNamed(grid, rowName);
    const std::wstring which = L"the row \"" + rowName + L"\" of the property grid " + gridName;
    if (rows.empty()) return L"the property grid " + gridName + L" has no row \"" + rowName + L"\"";
    if (rows.size() > 1)
        return which + L" is ambiguous: \"" + rows[0].path + L"\" and \"" + rows[1].path +
               L"\" share the name; write the row's path";
    CMFCPropertyGridProperty& row = *rows.front().row;
    if (!row.IsEnabled()) return which + L" is disabled";
    const std::wstring refused =
        button ? PressRowButton(grid, row, value) : TypeIntoRow(grid, row, value);
    return refused.empty() ? refused : which + L" refuses \"" + value + L"\": " + refused;
}

}  // namespace platform::ui
