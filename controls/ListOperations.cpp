#include "controls/ListOperations.h"

#include <climits>
#include <cmath>
#include <cwchar>

#include "common/text/NaturalSort.h"
#include "platform/ui/dialogs/OleDate.h"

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

}  // namespace

int CompareCells(const CListCtrl& list, int column, CellType type, int first, int second) {
    const CString a = list.GetItemText(first, column);
    const CString b = list.GetItemText(second, column);
    // Equal values compare equal in every type; numbers are compared, never subtracted.
    switch (type) {
        case CellType::Integer:
            return Order(ReadLong(a), ReadLong(b));
        case CellType::String:
            return Order(a.CompareNoCase(b), 0);
        case CellType::Double:
            return Order(std::wcstod(a, nullptr), std::wcstod(b, nullptr));
        case CellType::Date: {
            DATE left = 0;
            DATE right = 0;
            if (FAILED(VarDateFromStr(a, LOCALE_USER_DEFAULT, 0, &left)) ||
                FAILED(VarDateFromStr(b, LOCALE_USER_DEFAULT, 0, &right)))
                return 0;
            return Order(Continuous(left), Continuous(right));
        }
        case CellType::Check:
            return Order(list.GetCheck(first) ? 1 : 0, list.GetCheck(second) ? 1 : 0);
        case CellType::Natural:
            // Texts that neither sorts before the other are equal.
            return sortString::IncreasedCompare(a, b)   ? -1
                   : sortString::IncreasedCompare(b, a) ? 1
                                                        : 0;
        default:
            return 0;
    }
}

bool IsWidthGuarded(UINT code) {
    return code == HDN_ENDTRACKW || code == HDN_ITEMCHANGINGW || code == HDN_ITEMCHANGINGA;
}

bool IsSizingAction(UINT code) {
    return code == HDN_BEGINTRACKW || code == HDN_DIVIDERDBLCLICKW || code == HDN_BEGINTRACKA ||
           code == HDN_DIVIDERDBLCLICKA;
}

LPARAM HeaderItemData(const CListCtrl& list, int column) {
    HDITEMW item;
    item.mask = HDI_LPARAM;
    CHeaderCtrl* header = list.GetHeaderCtrl();
    return header != nullptr && header->GetItem(column, &item) ? item.lParam : 0;
}

void SelectAllRows(CListCtrl& list) {
    for (int row = 0; row < list.GetItemCount(); ++row)
        list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

int FirstSelectedRow(const CListCtrl& list) { return list.GetNextItem(-1, LVNI_SELECTED); }

BOOL DeleteRowKeepingSelection(CListCtrl& list, int row) {
    const BOOL deleted = list.DeleteItem(row);
    const int left = list.GetItemCount();
    if (deleted && left > 0)
        list.SetItemState(row < left ? row : left - 1, LVIS_SELECTED, LVIS_SELECTED);
    return deleted;
}

int DeleteSelectedRows(CListCtrl& list, std::vector<std::int32_t>* data) {
    if (list.GetSelectedCount() == 0) return -1;
    if (data != nullptr) {
        data->clear();
        for (int row = FirstSelectedRow(list); row >= 0; row = list.GetNextItem(row, LVNI_SELECTED))
            data->push_back(static_cast<std::int32_t>(list.GetItemData(row)));
    }
    int last = 0;
    for (int row = FirstSelectedRow(list); row >= 0; row = FirstSelectedRow(list)) {
        list.DeleteItem(row);
        last = row;
    }
    const int left = list.GetItemCount();
    return last < left ? last : left - 1;
}

LRESULT NotifyOwner(CListCtrl& list, UINT code, int row, int column) {
    CWnd* owner = list.GetOwner();
    if (owner == nullptr) return 0;
    NMLISTVIEW notice;
    notice.hdr.hwndFrom = list.m_hWnd;
    notice.hdr.idFrom = static_cast<UINT_PTR>(list.GetDlgCtrlID());
    notice.hdr.code = code;
    notice.iItem = row;
    notice.iSubItem = column;
    return owner->SendMessage(WM_NOTIFY, notice.hdr.idFrom, reinterpret_cast<LPARAM>(&notice));
}

int PrepareGrid(CListCtrl& list, CMenu& menu, const CString& add, const CString& remove,
                const CString& modify) {
    menu.CreatePopupMenu();
    UINT id = 1024;
    for (const CString* text : {&add, &remove, &modify}) menu.AppendMenu(MF_STRING, id++, *text);
    list.ModifyStyle(0, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS);
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CHeaderCtrl* header = list.GetHeaderCtrl();
    if (header == nullptr || header->m_hWnd == nullptr) return 0;
    CRect bounds;
    header->GetClientRect(&bounds);
    return bounds.bottom;
}

std::unique_ptr<CFont> CopyFontOf(const CWnd& window) {
    CFont* font = window.GetFont();
    LOGFONTW description;
    if (font == nullptr || font->GetLogFont(&description) == 0) return nullptr;
    auto copy = std::make_unique<CFont>();
    return copy->CreateFontIndirect(&description) ? std::move(copy) : nullptr;
}

bool ScrollColumnIntoView(CListCtrl& list, int column, bool partialOk) {
    CHeaderCtrl* header = list.GetHeaderCtrl();
    CRect span;
    if (header == nullptr || column < 0 || column >= header->GetItemCount() ||
        !header->GetItemRect(column, &span))
        return false;
    CRect client;
    list.GetClientRect(&client);
    const int position = list.GetScrollPos(SB_HORZ);
    if (partialOk && span.left - position < client.right && span.right - position > 0) return true;
    int target = span.left;
    if (client.Width() >= span.Width() && span.left - position >= 0) {
        if (client.right >= span.right - position) return true;
        target = span.right - client.right;
    }
    if (target == position) return true;
    return list.Scroll(CSize(target - position, 0)) != FALSE;
}

void HitCell(const CListCtrl& list, const CPoint& point, int& row, int& column) {
    LVHITTESTINFO hit;
    hit.pt = point;
    list.SubItemHitTest(&hit);
    row = hit.iItem;
    column = hit.iSubItem;
    if ((hit.flags & LVHT_ONITEM) == 0) row = -1;
}

void RepaintRow(CListCtrl& list, int row, int headerHeight) {
    CRect bounds;
    if (row < 0 || !list.GetItemRect(row, &bounds, LVIR_BOUNDS) || bounds.top < headerHeight)
        return;
    list.InvalidateRect(&bounds);
    list.UpdateWindow();
}

void PlaceEditor(CListCtrl& list, CWnd& editor, int row, int column) {
    CRect cell;
    list.GetSubItemRect(row, column, LVIR_LABEL, cell);
    editor.MoveWindow(&cell);
    editor.ShowWindow(SW_SHOW);
    editor.EnableWindow(TRUE);
}

void FocusNeighbour(CWnd& list, bool previous) {
    CWnd* next = list.GetWindow(previous ? GW_HWNDPREV : GW_HWNDNEXT);
    if (next == nullptr) next = list.GetWindow(previous ? GW_HWNDLAST : GW_HWNDFIRST);
    if (next != nullptr) next->SetFocus();
}

void TrackGridMenu(CListCtrl& list, CMenu& menu, int focusColumn, int headerHeight) {
    CRect cell(0, headerHeight, 0, headerHeight);
    if (const int row = list.GetNextItem(-1, LVNI_FOCUSED); row >= 0)
        list.GetSubItemRect(row, focusColumn, LVIR_LABEL, cell);
    if (cell.top < headerHeight) return;
    CPoint corner(cell.right, cell.bottom);
    list.ClientToScreen(&corner);
    menu.TrackPopupMenu(TPM_LEFTBUTTON, corner.x, corner.y, &list);
}

bool ConfirmRowDelete(CWnd& list) {
    return list.MessageBox(L"Удалить запись?", L"Внимание!!!",
                           MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

int AppendFocusedRow(CListCtrl& list) {
    const int row = list.InsertItem(list.GetItemCount(), L"");
    if (row < 0) return -1;
    list.SetItemState(row, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    list.EnsureVisible(row, FALSE);
    ScrollColumnIntoView(list, 0, false);
    return row;
}

LRESULT DrawCheckRows(const CListCtrl& list, NMLVCUSTOMDRAW& draw, COLORREF unchecked) {
    switch (draw.nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
            return CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT:
            if (!list.GetCheck(static_cast<int>(draw.nmcd.dwItemSpec))) draw.clrText = unchecked;
            return CDRF_NOTIFYSUBITEMDRAW;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
            return CDRF_NEWFONT;
        default:
            return CDRF_DODEFAULT;
    }
}

void EraseColumnStrips(const CListCtrl& list, CDC& dc) {
    CRect client;
    list.GetClientRect(&client);
    // The list does not scroll sideways here: the strips start at the client's left edge.
    CHeaderCtrl* header = list.GetHeaderCtrl();
    const int columns = header != nullptr ? header->GetItemCount() : 0;
    int left = client.left;
    for (int column = 0; column < columns; ++column) {
        const int width = list.GetColumnWidth(column);
        const CRect strip(left, client.top, left + width, client.bottom);
        dc.FillSolidRect(strip, GetSysColor(COLOR_WINDOW));
        left += width;
    }
}

void ShowCheckboxes(CListCtrl& list, int on) {
    const DWORD style = list.GetExtendedStyle();
    list.SetExtendedStyle(on != 0 ? style | LVS_EX_CHECKBOXES : style & ~LVS_EX_CHECKBOXES);
}

}  // namespace kest::controls
