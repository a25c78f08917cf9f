#include "controls/SortListCtrl.h"

#include "controls/ListOperations.h"

namespace kest::controls {

BEGIN_MESSAGE_MAP(CSortListCtrl, CAdUiListCtrl)
ON_NOTIFY(HDN_ITEMCLICKA, 0, OnHeaderClicked)
ON_NOTIFY(HDN_ITEMCLICKW, 0, OnHeaderClicked)
END_MESSAGE_MAP()

CSortListCtrl::CSortListCtrl() = default;

CSortListCtrl::~CSortListCtrl() = default;

void CSortListCtrl::SetColumType(int column, EDataType type) { m_mapColumnTypes[column] = type; }

CSortListCtrl::EDataType CSortListCtrl::GetColumnType(int column) {
    const auto found = m_mapColumnTypes.find(column);
    return found != m_mapColumnTypes.end() ? found->second : dtString;
}

void CSortListCtrl::SortList() { SortItemsEx(&Compare, reinterpret_cast<DWORD_PTR>(this)); }

int CSortListCtrl::Compare(LPARAM first, LPARAM second, LPARAM list) {
    const auto* self = reinterpret_cast<const CSortListCtrl*>(list);
    return self != nullptr ? self->CompareRows(static_cast<int>(first), static_cast<int>(second))
                           : 0;
}

int CSortListCtrl::CompareRows(int first, int second) const {
    const int column = m_nSortedColumn;
    const short direction = m_bSortAscending ? 1 : -1;
    if (m_pComparer != nullptr && m_pComparer->IsCustomColumn(column))
        return m_pComparer->CompareTexts(GetItemText(first, column), GetItemText(second, column),
                                         direction);
    const auto type = m_mapColumnTypes.find(column);
    const CellType cells =
        static_cast<CellType>(type != m_mapColumnTypes.end() ? type->second : dtString);
    return CompareCells(*this, column, cells, first, second) * direction;
}

void CSortListCtrl::SetSortArrow(int column, bool ascending) {
    CHeaderCtrl* header = GetHeaderCtrl();
    if (header == nullptr) return;
    for (int i = 0; i < header->GetItemCount(); ++i) {
        HDITEMW item;
        item.mask = HDI_FORMAT;
        header->GetItem(i, &item);
        item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
        if (i == column) item.fmt |= ascending ? HDF_SORTDOWN : HDF_SORTUP;
        header->SetItem(i, &item);
    }
}

void CSortListCtrl::HideColumn(int column) {
    HDITEMW item;
    item.mask = HDI_WIDTH | HDI_LPARAM;
    item.cxy = 0;
    item.lParam = -1;
    if (CHeaderCtrl* header = GetHeaderCtrl()) header->SetItem(column, &item);
}

void CSortListCtrl::ShowColumn(int column, int width) {
    HDITEMW item;
    item.mask = HDI_WIDTH | HDI_LPARAM;
    item.cxy = width;
    item.lParam = 0;
    if (CHeaderCtrl* header = GetHeaderCtrl()) header->SetItem(column, &item);
}

void CSortListCtrl::SelectAll() { SelectAllRows(*this); }

int CSortListCtrl::GetSelectedIndex(int& index) {
    index = FirstSelectedRow(*this);
    return index >= 0 ? 1 : 0;
}

int CSortListCtrl::DeleteItem(int row) { return DeleteRowKeepingSelection(*this, row); }

int CSortListCtrl::DeleteAllSelectedItems(std::vector<std::int32_t>* data) {
    return DeleteSelectedRows(*this, data);
}

void CSortListCtrl::OnHeaderClicked(NMHDR* header, LRESULT* result) {
    const auto* notice = reinterpret_cast<const NMHEADERW*>(header);
    *result = 0;
    if (notice->iButton != 0) return;
    const int column = notice->iItem;
    m_bSortAscending = column != m_nSortedColumn ? true : !m_bSortAscending;
    m_nSortedColumn = column;
    SetSortArrow(column, m_bSortAscending);
    if (GetOwner() != nullptr && NotifyOwner(*this, kListAboutToSort, -1, column) == 0) return;
    SortList();
}

BOOL CSortListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* notice = reinterpret_cast<NMHEADERW*>(lParam);
    const UINT code = notice->hdr.code;
    if (IsWidthGuarded(code) && notice->pitem != nullptr &&
        (notice->pitem->mask & HDI_WIDTH) != 0) {
        HDITEMW& item = *notice->pitem;
        if (item.cxy < m_nMinColumnWidth) item.cxy = m_nMinColumnWidth;
        // A change that hides the column carries its own mark.
        const LPARAM data =
            (item.mask & HDI_LPARAM) != 0 ? item.lParam : HeaderItemData(*this, notice->iItem);
        if (data == -1) item.cxy = 0;
    } else if (IsSizingAction(code)) {
        const bool hidden = notice->pitem != nullptr && HeaderItemData(*this, notice->iItem) == -1;
        if (hidden || !m_bColSizing) {
            if (hidden) notice->pitem->cxy = 0;
            *result = 1;
            return TRUE;
        }
    }
    return CAdUiListCtrl::OnNotify(wParam, lParam, result);
}

void CSortListCtrl::GetContentExtent(int item, int subItem, const wchar_t* text, int& width,
                                     int& height) {
    if (m_pfnTipFormat == nullptr) {
        CAdUiListCtrl::GetContentExtent(item, subItem, text, width, height);
        return;
    }
    // The tip drawn next shows the rewritten text, so its length decides whether it shows.
    m_strTip = GetItemText(item, subItem);
    m_pfnTipFormat(m_strTip);
    CAdUiListCtrl::GetContentExtent(item, subItem, m_strTip, width, height);
}

BOOL CSortListCtrl::OnDrawTipText(CAdUiDrawTipText& tip) {
    if (m_pfnTipFormat == nullptr) return CAdUiListCtrl::OnDrawTipText(tip);
    tip.m_dc.DrawText(m_strTip, &tip.m_rect, DT_NOPREFIX | DT_NOCLIP);
    return TRUE;
}

}  // namespace kest::controls
