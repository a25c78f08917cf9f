#include "controls/SortListCtrl.h"

#include <climits>
#include <cmath>
#include <cwchar>

#include "platform/ui/OleDate.h"

namespace kest::controls {

namespace {

// The C library's text-to-long as the product's 32-bit long gives it.
LONG ReadLong(const CString& text) {
    const long value = std::wcstol(text, nullptr, 10);
    return static_cast<LONG>(value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : value);
}

template <class T>
int Order(const T& first, const T& second) {
    return first < second ? -1 : second < first ? 1 : 0;
}

// An automation date on a scale without the gap before 30 December 1899.
double Continuous(DATE date) {
    if (date >= 0) return date;
    const double whole = std::trunc(date);
    return whole + (whole - date);
}

bool IsWidthGuarded(UINT code) {
    return code == HDN_ENDTRACKW || code == HDN_ITEMCHANGINGW || code == HDN_ITEMCHANGINGA;
}

bool IsSizingAction(UINT code) {
    return code == HDN_BEGINTRACKW || code == HDN_DIVIDERDBLCLICKW || code == HDN_BEGINTRACKA ||
           code == HDN_DIVIDERDBLCLICKA;
}

}  // namespace

BEGIN_MESSAGE_MAP(CSortListCtrl, CListCtrl)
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
    const CString a = GetItemText(first, column);
    const CString b = GetItemText(second, column);
    if (m_pComparer != nullptr && m_pComparer->IsCustomColumn(column))
        return m_pComparer->CompareTexts(a, b, direction);
    const auto type = m_mapColumnTypes.find(column);
    // Equal values compare equal in every type; numbers are compared, never subtracted.
    switch (type != m_mapColumnTypes.end() ? type->second : dtString) {
        case dtInteger:
            return Order(ReadLong(a), ReadLong(b)) * direction;
        case dtString:
            return Order(a.CompareNoCase(b), 0) * direction;
        case dtDouble:
            return Order(std::wcstod(a, nullptr), std::wcstod(b, nullptr)) * direction;
        case dtDate: {
            DATE left = 0;
            DATE right = 0;
            if (FAILED(VarDateFromStr(a, LOCALE_USER_DEFAULT, 0, &left)) ||
                FAILED(VarDateFromStr(b, LOCALE_USER_DEFAULT, 0, &right)))
                return 0;
            return Order(Continuous(left), Continuous(right)) * direction;
        }
        case dtCheck:
            return ((GetCheck(first) ? 1 : 0) - (GetCheck(second) ? 1 : 0)) * direction;
        default:
            return 0;
    }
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

void CSortListCtrl::SelectAll() {
    for (int row = 0; row < GetItemCount(); ++row) SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

int CSortListCtrl::GetSelectedIndex(int& index) {
    index = GetNextItem(-1, LVNI_SELECTED);
    return index >= 0 ? 1 : 0;
}

int CSortListCtrl::DeleteItem(int row) {
    const BOOL deleted = CListCtrl::DeleteItem(row);
    const int left = GetItemCount();
    if (deleted && left > 0)
        SetItemState(row < left ? row : left - 1, LVIS_SELECTED, LVIS_SELECTED);
    return deleted;
}

int CSortListCtrl::DeleteAllSelectedItems(std::vector<std::int32_t>* data) {
    if (GetSelectedCount() == 0) return -1;
    if (data != nullptr) {
        data->clear();
        for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0;
             row = GetNextItem(row, LVNI_SELECTED))
            data->push_back(static_cast<std::int32_t>(GetItemData(row)));
    }
    int last = 0;
    for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(-1, LVNI_SELECTED)) {
        CListCtrl::DeleteItem(row);
        last = row;
    }
    const int left = GetItemCount();
    return last < left ? last : left - 1;
}

void CSortListCtrl::OnHeaderClicked(NMHDR* header, LRESULT* result) {
    const auto* notice = reinterpret_cast<const NMHEADERW*>(header);
    *result = 0;
    if (notice->iButton != 0) return;
    const int column = notice->iItem;
    m_bSortAscending = column != m_nSortedColumn ? true : !m_bSortAscending;
    m_nSortedColumn = column;
    SetSortArrow(column, m_bSortAscending);
    if (CWnd* owner = GetOwner()) {
        NMLISTVIEW ask;
        ask.hdr.hwndFrom = m_hWnd;
        ask.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
        ask.hdr.code = kListAboutToSort;
        ask.iItem = -1;
        ask.iSubItem = column;
        if (owner->SendMessage(WM_NOTIFY, ask.hdr.idFrom, reinterpret_cast<LPARAM>(&ask)) == 0)
            return;
    }
    SortList();
}

LPARAM CSortListCtrl::HeaderItemData(int column) const {
    HDITEMW item;
    item.mask = HDI_LPARAM;
    CHeaderCtrl* header = GetHeaderCtrl();
    return header != nullptr && header->GetItem(column, &item) ? item.lParam : 0;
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
            (item.mask & HDI_LPARAM) != 0 ? item.lParam : HeaderItemData(notice->iItem);
        if (data == -1) item.cxy = 0;
    } else if (IsSizingAction(code)) {
        const bool hidden = notice->pitem != nullptr && HeaderItemData(notice->iItem) == -1;
        if (hidden || !m_bColSizing) {
            if (hidden) notice->pitem->cxy = 0;
            *result = 1;
            return TRUE;
        }
    }
    return CListCtrl::OnNotify(wParam, lParam, result);
}

}  // namespace kest::controls
