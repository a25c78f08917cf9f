/*
 * Shows one catalogue table in a list and selects rows in it by column value or by text. Once the
 * controls are bound, Fill lets the column filter set up the columns and rows, and the column
 * names then go into two field boxes. Choosing a field loads its distinct values into the matching
 * value box; choosing a value selects the rows that hold it, and the second pair can narrow the
 * first. Find works apart from the boxes and steps through a stored list of hits.
 */
#include "bom/catalogue/CatalogPageDlg.h"

#include <algorithm>

#include "bom/resource.h"
#include "bom/specification/SpecInstance.h"
#include "common/text/NaturalSort.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/HeaderCtrl.h"
#include "platform/ui/dialogs/DataExchange.h"

namespace {

// The entry of a value box that stands for any value.
const wchar_t kAnyValue[] = L" ";
// Header titles are compared on at most this many characters.
constexpr int kTitleCompared = 256;

// Gives an empty text when nothing is selected: GetCurSel is then negative and must not reach
// GetLBText.
CString SelectedText(const CComboBox& box) {
    CString text;
    if (const int index = box.GetCurSel(); index >= 0) box.GetLBText(index, text);
    return text;
}

// Takes a copy because Trim changes its string. Both the any-value entry and the empty text of an
// unselected box count as blank.
bool IsBlank(CString text) { return text.Trim().IsEmpty(); }

// A cell matches when the text stands anywhere in it, so "M8" hits "Bolt M8x40".
bool HoldsText(const CListCtrl& list, int item, int columns, const CString& text) {
    for (int column = 0; column < columns; ++column)
        if (list.GetItemText(item, column).Find(text) >= 0) return true;
    return false;
}

}  // namespace

// CBN_SELCHANGE reports a choice by the user, not a SetCurSel from code, so the handlers can
// refill the boxes without setting each other off.
BEGIN_MESSAGE_MAP(CCatalogPageDlg, CAcUiTabChildDialog)
ON_CONTROL(CBN_SELCHANGE, IDC_FIELD_1, OnField1Changed)
ON_CONTROL(CBN_SELCHANGE, IDC_FIELD_2, OnField2Changed)
ON_CONTROL(CBN_SELCHANGE, IDC_VALUE_1, OnValue1Changed)
ON_CONTROL(CBN_SELCHANGE, IDC_VALUE_2, OnValue2Changed)
ON_BN_CLICKED(IDC_FILTER_BUTTON, OnFilter)
END_MESSAGE_MAP()

CCatalogPageDlg::CCatalogPageDlg(const CString* kind, const spec::StrTablePair& table,
                                 CColumnFilter* filter, CWnd* parent)
    : CAcUiTabChildDialog(parent),
      m_kind(kind),
      m_tableName(&table.name),
      m_rows(&table.rows),
      m_filter(filter) {}

void CCatalogPageDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiTabChildDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_CATALOG_LIST, m_list);
    DDX_Control(exchange, IDC_FIELD_1, m_field1);
    DDX_Control(exchange, IDC_FIELD_2, m_field2);
    DDX_Control(exchange, IDC_VALUE_1, m_value1);
    DDX_Control(exchange, IDC_VALUE_2, m_value2);
    DDX_Control(exchange, IDC_FILTER_BUTTON, m_filterButton);
}

BOOL CCatalogPageDlg::OnInitDialog() {
    // The base call runs DoDataExchange; before it the button and list members have no window to
    // work on.
    CAcUiTabChildDialog::OnInitDialog();
    // The button's text names its picture, then its tip: "FILTER|Фильтр".
    CString text;
    m_filterButton.GetWindowText(text);
    // In the example above the bar is at 6 and Left(6) gives "FILTER". Without a bar the whole
    // text is the picture's name.
    const int bar = text.Find(L'|');
    m_filterButton.LoadBitmapResource(bar >= 0 ? text.Left(bar) : text, SpecInstance());
    StretchControlXY(IDC_CATALOG_LIST, 100, 100);
    Fill();
    return TRUE;
}

void CCatalogPageDlg::OnTabActivation(BOOL activate) {
    if (activate && !m_filled && m_hWnd != nullptr) Fill();
}

void CCatalogPageDlg::Fill() {
    // Without a filter the list stays empty and m_filled stays false.
    if (m_filter == nullptr) return;
    // Must come before the field boxes are filled, since they offer the names in m_columnNames.
    m_filter->PrepareList(m_list, *m_rows, *m_kind, *m_tableName, m_columnNames);
    m_filled = true;
    m_filter->FillList(m_list, *m_rows, *m_kind, *m_tableName);
    FillFields(m_field1, CString());
    // The first box was just left without a selection, so nothing is left out here and both boxes
    // offer every name.
    FillFields(m_field2, SelectedText(m_field1));
}

// Leaving out the other box's column keeps the two conditions on different columns: of A, B and C
// with B left out, A and C remain.
void CCatalogPageDlg::FillFields(CComboBox& field, const CString& leftOut) {
    field.ResetContent();
    for (const CString& name : m_columnNames)
        if (leftOut.IsEmpty() || name != leftOut) field.AddString(name);
    field.SetCurSel(-1);
}

void CCatalogPageDlg::RefillValues(const CComboBox& field, CComboBox& value) {
    value.ResetContent();
    const CString column = SelectedText(field);
    if (IsBlank(column)) return;
    std::vector<CString> values{kAnyValue};
    for (const spec::CatalogueRow& row : *m_rows)
        for (const spec::RowData& cell : row)
            if (cell.key == column) values.push_back(cell.value);
    // unique drops only neighbouring duplicates, so a plain sort goes first: " ", "B", "A", "B"
    // becomes " ", "A", "B". The stable sort then sets the order shown and keeps the plain order
    // among texts its comparison holds equal.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::stable_sort(values.begin(), values.end(), sortString::IncreasedCompare);
    for (const CString& text : values) value.AddString(text);
    // The any-value entry is looked up because the sort decides where it lands. The index fits
    // only while the box keeps the order of insertion.
    value.SetCurSel(static_cast<int>(std::find(values.begin(), values.end(), CString(kAnyValue)) -
                                     values.begin()));
}

void CCatalogPageDlg::OnField1Changed() {
    RefillValues(m_field1, m_value1);
    if (IsBlank(SelectedText(m_field1))) return;
    m_field2.SetWindowText(L"");
    m_value2.SetWindowText(L"");
    // Offers the second field again without the column just taken by the first.
    FillFields(m_field2, SelectedText(m_field1));
}

void CCatalogPageDlg::OnField2Changed() {
    RefillValues(m_field2, m_value2);
    if (!IsBlank(SelectedText(m_field2))) m_list.SetFocus();
}

// Gives -1 when no column of the list has this title, and the value handlers then select no row.
int CCatalogPageDlg::FindColumn(const CString& title) const {
    CHeaderCtrl* header = m_list.GetHeaderCtrl();
    const int count = header != nullptr ? header->GetItemCount() : 0;
    for (int column = 0; column < count; ++column) {
        wchar_t text[kTitleCompared + 1] = {};
        HDITEMW item;
        item.mask = HDI_TEXT;
        item.pszText = text;
        // The size counts the closing zero, hence one more than the compared length. Both sides
        // are cut to 256 characters, so a title of 300 still matches its shortened header text.
        item.cchTextMax = kTitleCompared + 1;
        if (header->GetItem(column, &item) &&
            title.Left(kTitleCompared) == CString(text).Left(kTitleCompared))
            return column;
    }
    return -1;
}

void CCatalogPageDlg::OnValue1Changed() {
    ClearSelection();
    const CString value = SelectedText(m_value1);
    if (IsBlank(value)) return;
    const int column = FindColumn(SelectedText(m_field1));
    if (column < 0) return;
    for (int item = 0; item < m_list.GetItemCount(); ++item)
        if (m_list.GetItemText(item, column) == value) SelectItem(item);
    // A new first value starts the second condition afresh: its values are loaded again but none
    // is chosen.
    RefillValues(m_field2, m_value2);
    m_value2.SetCurSel(-1);
    m_list.SetFocus();
}

void CCatalogPageDlg::OnValue2Changed() {
    ClearSelection();
    const CString second = SelectedText(m_value2);
    if (IsBlank(second)) return;
    const int secondColumn = FindColumn(SelectedText(m_field2));
    if (secondColumn < 0) return;
    const int firstColumn = FindColumn(SelectedText(m_field1));
    // The first condition counts only if its column is in the list and its box is not on entry 0;
    // otherwise the second value decides alone.
    const bool both = firstColumn >= 0 && m_value1.GetCurSel() != 0;
    const CString first = SelectedText(m_value1);
    for (int item = 0; item < m_list.GetItemCount(); ++item) {
        if (m_list.GetItemText(item, secondColumn) != second) continue;
        if (both && m_list.GetItemText(item, firstColumn) != first) continue;
        SelectItem(item);
    }
    m_list.SetFocus();
}

void CCatalogPageDlg::OnFilter() {
    if (m_filter != nullptr && m_filter->EditFilter(m_list, *m_kind, *m_tableName, this)) Fill();
}

bool CCatalogPageDlg::Find(const CString& text, bool forward) {
    ClearSelection();
    // Repeating a text that had no hits ends here, which also keeps the rotations below from
    // stepping past the end of an empty vector.
    if (text == m_searchText && m_found.empty()) return false;
    if (text != m_searchText) {
        m_found.clear();
        const int columns =
            m_list.GetHeaderCtrl() != nullptr ? m_list.GetHeaderCtrl()->GetItemCount() : 0;
        for (int item = 0; item < m_list.GetItemCount(); ++item)
            if (HoldsText(m_list, item, columns, text)) m_found.push_back(item);
        m_searchText = text;
    } else if (forward) {
        // The front of m_found is the current hit, and rotating makes the search wrap around. From
        // 2, 5, 9 a forward step gives 5, 9, 2 and selects item 5; a backward step gives 9, 2, 5
        // and selects item 9.
        std::rotate(m_found.begin(), m_found.begin() + 1, m_found.end());
    } else {
        std::rotate(m_found.rbegin(), m_found.rbegin() + 1, m_found.rend());
    }
    if (!m_found.empty()) SelectItem(m_found.front());
    m_list.SetFocus();
    return true;
}

bool CCatalogPageDlg::GetSelectedItem(int& index) const {
    // Of several selected rows this is the topmost; with none selected the index becomes -1.
    index = m_list.GetNextItem(-1, LVNI_SELECTED);
    return index >= 0;
}

bool CCatalogPageDlg::StoreColumnWidths() {
    return m_filter != nullptr && m_filter->StoreWidths(m_list, *m_kind, *m_tableName);
}

// Adds to the selection, so callers clear it first. Each call scrolls to its item, which leaves
// the last match in view.
void CCatalogPageDlg::SelectItem(int index) {
    if (index >= m_list.GetItemCount()) return;
    m_list.EnsureVisible(index, FALSE);
    m_list.SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CCatalogPageDlg::ClearSelection() {
    for (int item = m_list.GetNextItem(-1, LVNI_SELECTED); item >= 0;
         item = m_list.GetNextItem(item, LVNI_SELECTED))
        m_list.SetItemState(item, 0, LVIS_SELECTED);
}
