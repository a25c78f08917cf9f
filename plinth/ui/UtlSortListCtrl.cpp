/*
 * Sorts a list by one column and adjusts its header and tips. A header click picks the direction,
 * SortList records the column and starts the sort, and Compare reads both back through the list
 * pointer it is given, so they must be set before sorting starts. OnNotify sees notices ahead of
 * the base class and can change or refuse column sizing. For tips, GetContentExtent prepares the
 * text that OnDrawTipText later draws.
 */
#include "plinth/ui/UtlSortListCtrl.h"

#include "common/text/NaturalSort.h"
#include "controls/ListOperations.h"

using namespace kest::controls;

BEGIN_MESSAGE_MAP(CUtlSortListCtrl, CAdUiListCtrl)
ON_NOTIFY(HDN_ITEMCLICKA, 0, OnHeaderClicked)
ON_NOTIFY(HDN_ITEMCLICKW, 0, OnHeaderClicked)
END_MESSAGE_MAP()

CUtlSortListCtrl::CUtlSortListCtrl() = default;

CUtlSortListCtrl::~CUtlSortListCtrl() = default;

CUtlSortListCtrl::EDataType CUtlSortListCtrl::GetColumnType(int column) {
    const auto found = m_mapColumnTypes.find(column);
    // A column without a set type sorts as text.
    return found != m_mapColumnTypes.end() ? found->second : dtString;
}

void CUtlSortListCtrl::SortList(int column) {
    m_nSortedColumn = column;
    SortItemsEx(&Compare, reinterpret_cast<DWORD_PTR>(this));
}

// SortItemsEx passes row indexes, not item data, which is why the cells can be read directly from
// a and b.
int CUtlSortListCtrl::Compare(LPARAM first, LPARAM second, LPARAM list) {
    auto* self = reinterpret_cast<CUtlSortListCtrl*>(list);
    if (self == nullptr) return 0;
    const int column = self->m_nSortedColumn;
    const int a = static_cast<int>(first);
    const int b = static_cast<int>(second);
    const int direction = self->m_bSortAscending ? 1 : -1;
    const EDataType type = self->GetColumnType(column);
    if (type != dtNatural)
        return CompareCells(*self, column, static_cast<CellType>(type), a, b) * direction;
    // Texts that neither sorts before the other are equal.
    const CString left = self->GetItemText(a, column);
    const CString right = self->GetItemText(b, column);
    // Two tests make a three-way result from a plain "sorts before". With "A2" and "A10" in
    // natural order the first test holds and gives -1; a descending sort multiplies it by -1 and
    // returns 1.
    const int order = sortString::IncreasedCompare(left, right)   ? -1
                      : sortString::IncreasedCompare(right, left) ? 1
                                                                  : 0;
    return order * direction;
}

void CUtlSortListCtrl::SetSortImage(int column, bool ascending) {
    CHeaderCtrl* header = GetHeaderCtrl();
    if (header == nullptr) return;
    for (int i = 0; i < header->GetItemCount(); ++i) {
        HDITEMW item;
        item.mask = HDI_FORMAT;
        item.fmt = HDF_STRING;
        if (i == column) item.fmt |= ascending ? HDF_SORTDOWN : HDF_SORTUP;
        header->SetItem(i, &item);
    }
}

void CUtlSortListCtrl::SelectAll() { SelectAllRows(*this); }

// Returns 1 with the first selected row in index, or 0 with a negative index when no row is
// selected.
int CUtlSortListCtrl::GetSelectedIndex(int& index) {
    index = FirstSelectedRow(*this);
    return index >= 0 ? 1 : 0;
}

int CUtlSortListCtrl::DeleteItem(int row) { return DeleteRowKeepingSelection(*this, row); }

int CUtlSortListCtrl::DeleteAllSelectedItems(std::vector<std::int32_t>* data) {
    return DeleteSelectedRows(*this, data);
}

void CUtlSortListCtrl::OnHeaderClicked(NMHDR* header, LRESULT* result) {
    // The ANSI and the wide notice share this handler; the button and item numbers read here lie
    // at the same place in both structures.
    const auto* notice = reinterpret_cast<const NMHEADERW*>(header);
    *result = 0;
    if (notice->iButton != 0) return;
    const int column = notice->iItem;
    // This compares with the previous column, so it must precede SortList, which overwrites it.
    // Clicking column 2 twice and then column 3 sorts ascending, descending, ascending.
    m_bSortAscending = column != m_nSortedColumn ? true : !m_bSortAscending;
    SortList(column);
    SetSortImage(column, m_bSortAscending);
}

BOOL CUtlSortListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* notice = reinterpret_cast<NMHEADERW*>(lParam);
    const UINT code = notice->hdr.code;
    // The code is tested first because pitem exists only in header notices. With a minimum of 40,
    // a requested width of 25 becomes 40 before the base class sees it.
    if (IsWidthGuarded(code) && notice->pitem != nullptr &&
        (notice->pitem->mask & HDI_WIDTH) != 0 && notice->pitem->cxy < m_nMinColumnWidth)
        notice->pitem->cxy = m_nMinColumnWidth;
    // A result of 1 makes the header refuse the sizing.
    if (IsSizingAction(code) && !m_bColSizing) {
        *result = 1;
        return TRUE;
    }
    return CAdUiListCtrl::OnNotify(wParam, lParam, result);
}

void CUtlSortListCtrl::GetContentExtent(int item, int subItem, const wchar_t* text, int& width,
                                        int& height) {
    if (m_pfnTipFormat == nullptr) {
        CAdUiListCtrl::GetContentExtent(item, subItem, text, width, height);
        return;
    }
    // The tip's size is measured on the rewritten text, which stays in m_strTip for drawing.
    m_strTip = GetItemText(item, subItem);
    m_pfnTipFormat(m_strTip);
    CAdUiListCtrl::GetContentExtent(item, subItem, m_strTip, width, height);
}

BOOL CUtlSortListCtrl::OnDrawTipText(CAdUiDrawTipText& tip) {
    if (m_pfnTipFormat == nullptr) return CAdUiListCtrl::OnDrawTipText(tip);
    tip.m_dc.DrawText(m_strTip, &tip.m_rect, DT_NOPREFIX | DT_NOCLIP);
    return TRUE;
}
