#include "controls/EditListCtrl.h"

#include <algorithm>

#include "controls/ListOperations.h"

namespace kest::controls {

namespace {

constexpr UINT kLowestTypedKey = 48;
constexpr UINT kHighestTypedKey = 128;
constexpr COLORREF kSelectedBack = 0xFFF0C0;
constexpr COLORREF kWhite = 0xFFFFFF;

bool ShiftDown() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

// The row numbers of marks after `row` was deleted; -1 for marks of that row.
int AfterDelete(int marked, int row) {
    return marked < row ? marked : marked == row ? -1 : marked - 1;
}

}  // namespace

BEGIN_MESSAGE_MAP(CEditListCtrl, CSortListCtrl)
ON_WM_CREATE()
ON_WM_GETDLGCODE()
ON_WM_LBUTTONDBLCLK()
ON_WM_LBUTTONDOWN()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_MOUSEWHEEL()
ON_WM_KEYDOWN()
ON_WM_CONTEXTMENU()
ON_WM_SETFOCUS()
ON_WM_PAINT()
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomdrawList)
ON_WM_CHAR()
ON_WM_TIMER()
END_MESSAGE_MAP()

CEditListCtrl::CEditListCtrl() = default;

CEditListCtrl::~CEditListCtrl() {
    for (const auto& editor : m_vecEditors)
        if (editor != nullptr && editor->GetWnd() != nullptr && editor->GetWnd()->m_hWnd != nullptr)
            editor->GetWnd()->DestroyWindow();
}

void CEditListCtrl::CopyFont() {
    if (auto copy = CopyFontOf(*this)) m_pFont = std::move(copy);
}

void CEditListCtrl::PreSubclassWindow() {
    CSortListCtrl::PreSubclassWindow();
    CopyFont();
    m_nHeaderHeight = PrepareGrid(*this, m_menu, m_strAddMenu, m_strDeleteMenu, m_strModifyMenu);
}

int CEditListCtrl::OnCreate(LPCREATESTRUCT) {
    if (Default() == -1) return -1;
    CopyFont();
    return 0;
}

UINT CEditListCtrl::OnGetDlgCode() { return static_cast<UINT>(DLGC_WANTALLKEYS); }

int CEditListCtrl::InsertColumn(int column, const wchar_t* heading, int format, int width,
                                int subItem) {
    // A negative column has no place among the editors.
    if (column < 0 || column > static_cast<int>(m_vecEditors.size())) return -1;
    auto editor = std::make_shared<CEditItem>();
    if (!editor->Create(WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, CRect(0, 0, 0, 0), this, kEditorId))
        return -1;
    if (m_pFont != nullptr) editor->SetFont(m_pFont.get());
    m_vecEditors.insert(m_vecEditors.begin() + column, editor);
    return CListCtrl::InsertColumn(column, heading, format, width, subItem);
}

bool CEditListCtrl::SetEditor(int column, const std::shared_ptr<CBaseItemEditor>& editor) {
    if (editor != nullptr && (editor->GetWnd() == nullptr || editor->GetWnd()->m_hWnd == nullptr))
        return false;
    if (column < 0 || column >= static_cast<int>(m_vecEditors.size())) return false;
    if (editor != nullptr && m_pFont != nullptr) editor->GetWnd()->SetFont(m_pFont.get(), TRUE);
    m_vecEditors[static_cast<std::size_t>(column)] = editor;
    return true;
}

const CBaseItemEditor* CEditListCtrl::GetEditor(int column) const {
    return column >= 0 && column < static_cast<int>(m_vecEditors.size())
               ? m_vecEditors[static_cast<std::size_t>(column)].get()
               : nullptr;
}

CBaseItemEditor* CEditListCtrl::GetEditor4M(int column) {
    return column >= 0 && column < static_cast<int>(m_vecEditors.size())
               ? m_vecEditors[static_cast<std::size_t>(column)].get()
               : nullptr;
}

int CEditListCtrl::DeleteAllItems() {
    m_vecHighlights.clear();
    m_mapDontEdit.clear();
    return CListCtrl::DeleteAllItems();
}

int CEditListCtrl::DeleteItem(int row) {
    if (row < 0 || row >= GetItemCount()) return FALSE;
    std::erase_if(m_vecHighlights, [row](const auto& mark) { return mark->nRow == row; });
    for (auto& mark : m_vecHighlights) mark->nRow = AfterDelete(mark->nRow, row);
    std::map<int, std::vector<int>> moved;
    for (auto& [marked, columns] : m_mapDontEdit)
        if (const int now = AfterDelete(marked, row); now >= 0) moved[now] = std::move(columns);
    m_mapDontEdit.swap(moved);
    return CSortListCtrl::DeleteItem(row);
}

void CEditListCtrl::HighlightCell(int row, int column, DWORD back, DWORD text) {
    if (row < 0 || column < 0) return;
    const auto found =
        std::find_if(m_vecHighlights.begin(), m_vecHighlights.end(),
                     [&](const auto& mark) { return mark->nRow == row && mark->nCol == column; });
    auto mark = found != m_vecHighlights.end() ? *found : std::make_shared<HilitedItem>();
    mark->nRow = row;
    mark->nCol = column;
    mark->clrBack = back;
    mark->clrText = text;
    if (found == m_vecHighlights.end()) m_vecHighlights.push_back(mark);
}

void CEditListCtrl::RemoveHighlight(int row) {
    if (row < 0) return;
    std::erase_if(m_vecHighlights, [row](const auto& mark) { return mark->nRow == row; });
}

void CEditListCtrl::AppendDontEditCell(int row, int column) {
    std::vector<int>& columns = m_mapDontEdit[row];
    if (std::find(columns.begin(), columns.end(), column) == columns.end())
        columns.push_back(column);
}

bool CEditListCtrl::RemoveDontEditCell(int row, int column) {
    const auto found = m_mapDontEdit.find(row);
    if (found == m_mapDontEdit.end()) return true;
    const auto at = std::find(found->second.begin(), found->second.end(), column);
    if (at == found->second.end()) return false;
    found->second.erase(at);
    if (found->second.empty()) m_mapDontEdit.erase(found);
    return true;
}

bool CEditListCtrl::IsDontEditCell(int row, int column) const {
    if (column >= 0 && column < static_cast<int>(m_vecEditors.size()) &&
        m_vecEditors[static_cast<std::size_t>(column)] == nullptr)
        return true;
    const auto found = m_mapDontEdit.find(row);
    return found != m_mapDontEdit.end() &&
           std::find(found->second.begin(), found->second.end(), column) != found->second.end();
}

void CEditListCtrl::SortList() {
    SetFocus();
    InitHighlightPosMap();
    CSortListCtrl::SortList();
    RearrangeHighlights();
}

void CEditListCtrl::InitHighlightPosMap() {
    m_mapHighlightPos.clear();
    for (const auto& mark : m_vecHighlights)
        m_mapHighlightPos[mark->nRow] =
            static_cast<int>(MapIndexToID(static_cast<UINT>(mark->nRow)));
    for (const auto& [row, columns] : m_mapDontEdit)
        m_mapHighlightPos[row] = static_cast<int>(MapIndexToID(static_cast<UINT>(row)));
}

void CEditListCtrl::RearrangeHighlights() {
    // The list keeps each row's id through the sort: the marks follow their ids.
    for (auto& [row, position] : m_mapHighlightPos)
        position = position != 0 ? MapIDToIndex(static_cast<UINT>(position)) : -1;
    const auto moved = [this](int row) {
        const auto found = m_mapHighlightPos.find(row);
        return found != m_mapHighlightPos.end() && found->second >= 0 ? found->second : row;
    };
    for (auto& mark : m_vecHighlights) mark->nRow = moved(mark->nRow);
    std::map<int, std::vector<int>> rearranged;
    for (auto& [row, columns] : m_mapDontEdit) rearranged[moved(row)] = std::move(columns);
    m_mapDontEdit.swap(rearranged);
}

void CEditListCtrl::EditCell(int row, int column) {
    if (row < 0 || IsDontEditCell(row, column) || row != FocusedRow() || column < 0 ||
        column >= static_cast<int>(m_vecEditors.size()))
        return;
    CBaseItemEditor* editor = m_vecEditors[static_cast<std::size_t>(column)].get();
    if (editor == nullptr || editor->GetWnd() == nullptr || editor->GetWnd()->m_hWnd == nullptr)
        return;
    m_nEditRow = row;
    m_nFocusColumn = m_nEditColumn = column;
    CWnd* window = editor->GetWnd();
    PlaceEditor(*this, *window, row, column);
    editor->SetString(GetItemText(row, column));
    window->SetFocus();
}

BOOL CEditListCtrl::OnCommand(WPARAM wParam, LPARAM) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kEditorId && (code == EN_KILLFOCUS || code == CBN_KILLFOCUS)) {
        CBaseItemEditor* editor = GetEditor4M(m_nEditColumn);
        if (editor == nullptr) return FALSE;
        const CString value = editor->GetString();
        if (GetItemText(m_nEditRow, m_nEditColumn) != value) {
            SetItemText(m_nEditRow, m_nEditColumn, value);
            NotifyOwner(*this, kListCellChanged, m_nEditRow, m_nEditColumn);
        }
        m_nFocusColumn = m_nEditColumn;
        if (m_nEditColumn == m_nSortedColumn) {
            SortList();
            EnsureVisible(FocusedRow(), FALSE);
        }
        return TRUE;
    }
    switch (id) {
        case kListAddRow:
            Append();
            return TRUE;
        case kListDeleteRow:
            Delete();
            return TRUE;
        case kListEditCell:
            EditCell(FocusedRow(), m_nFocusColumn);
            return TRUE;
        default:
            return FALSE;
    }
}

BOOL CEditListCtrl::PreTranslateMessage(MSG* message) {
    const BOOL result = CSortListCtrl::PreTranslateMessage(message);
    if (message->message == WM_SYSKEYDOWN)
        for (const auto& editor : m_vecEditors)
            if (editor != nullptr && editor->GetWnd() != nullptr &&
                editor->GetWnd()->m_hWnd == message->hwnd)
                editor->SetCanKillfocus(false);
    return result;
}

void CEditListCtrl::Append() {
    const int row = AppendFocusedRow(*this);
    if (row < 0) return;
    m_nFocusColumn = 0;
    EditCell(row, 0);
}

void CEditListCtrl::Delete() {
    const int row = FocusedRow();
    if (row < 0) return;
    if (!ConfirmRowDelete(*this)) return;
    DeleteItem(row);
    RepaintRow(FocusedRow());
}

void CEditListCtrl::RepaintRow(int row) { kest::controls::RepaintRow(*this, row, m_nHeaderHeight); }

void CEditListCtrl::UpdateFocusCell(int column, int row) {
    if (row >= 0) SetItemState(row, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    m_nFocusColumn = column;
    RepaintRow(row >= 0 ? row : FocusedRow());
}

void CEditListCtrl::MoveFocusCell(bool forward) {
    CHeaderCtrl* header = GetHeaderCtrl();
    const int count = header != nullptr ? header->GetItemCount() : 0;
    int column = m_nFocusColumn;
    // Hidden columns are stepped over, but never past the first or the last column.
    for (;;) {
        const int next = column + (forward ? 1 : -1);
        if (next < 0 || next >= count) break;
        column = next;
        if (GetColumnWidth(column) != 0) break;
    }
    m_nFocusColumn = column;
    EnsureColumnVisible(column, false);
    RepaintRow(FocusedRow());
    if (m_bSimpleEditing) EditCell(FocusedRow(), m_nFocusColumn);
}

bool CEditListCtrl::EnsureColumnVisible(int column, bool partialOk) {
    return ScrollColumnIntoView(*this, column, partialOk);
}

void CEditListCtrl::CellHitTest(const CPoint& point, int& row, int& column) const {
    HitCell(*this, point, row, column);
}

bool CEditListCtrl::IsFocused() const { return GetFocus() == this; }

void CEditListCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    const int row = FocusedRow();
    switch (key) {
        case VK_TAB: {
            CHeaderCtrl* header = GetHeaderCtrl();
            const int last = (header != nullptr ? header->GetItemCount() : 0) - 1;
            const bool back = ShiftDown();
            if (back ? m_nFocusColumn > 0 : m_nFocusColumn < last) {
                MoveFocusCell(!back);
                return;
            }
            FocusNeighbour(*this, back);
            return;
        }
        case VK_RETURN:
        case VK_F2:
            EditCell(row, m_nFocusColumn);
            return;
        case VK_PRIOR:
        case VK_NEXT:
        case VK_END:
        case VK_HOME:
        case VK_UP:
        case VK_DOWN:
            Default();
            UpdateFocusCell(m_nFocusColumn, FocusedRow());
            if (m_bSimpleEditing) EditCell(FocusedRow(), m_nFocusColumn);
            return;
        case VK_LEFT:
        case VK_RIGHT:
            MoveFocusCell(key == VK_RIGHT);
            return;
        case VK_INSERT:
            if (m_bContextMenu) Append();
            return;
        case VK_DELETE:
            if (m_bContextMenu) Delete();
            return;
        default:
            break;
    }
    if (m_bSimpleEditing && key >= kLowestTypedKey && key <= kHighestTypedKey) {
        EditCell(row, m_nFocusColumn);
        // The key goes on to the editor, so the typed character replaces its selected text.
        if (CBaseItemEditor* editor = GetEditor4M(m_nFocusColumn);
            editor != nullptr && editor->GetWnd() != nullptr && editor->GetWnd()->m_hWnd != nullptr)
            editor->GetWnd()->PostMessage(
                WM_KEYDOWN, key, MAKELPARAM(static_cast<WORD>(repeat), static_cast<WORD>(flags)));
        return;
    }
    Default();
}

void CEditListCtrl::OnLButtonDown(UINT flags, CPoint point) {
    Default();
    if ((flags & MK_CONTROL) != 0) return;
    if (!IsFocused()) SetFocus();
    int row = -1;
    int column = -1;
    CellHitTest(point, row, column);
    if (row < 0) return;
    EnsureColumnVisible(column, false);
    EnsureVisible(row, FALSE);
    UpdateFocusCell(column, row);
    SetFocus();
    if (m_bSimpleEditing) EditCell(row, column);
}

void CEditListCtrl::OnLButtonDblClk(UINT, CPoint point) {
    int row = -1;
    int column = -1;
    CellHitTest(point, row, column);
    if (row < 0) return;
    EditCell(row, column);
    Default();
}

void CEditListCtrl::OnHScroll(UINT, UINT, CWnd*) {
    if (!IsFocused()) SetFocus();
    Default();
}

void CEditListCtrl::OnVScroll(UINT, UINT, CWnd*) {
    if (!IsFocused()) SetFocus();
    Default();
}

BOOL CEditListCtrl::OnMouseWheel(UINT, short, CPoint) {
    if (!IsFocused()) SetFocus();
    return static_cast<BOOL>(Default());
}

void CEditListCtrl::OnSetFocus(CWnd* oldWindow) {
    CSortListCtrl::OnSetFocus(oldWindow);
    for (const auto& editor : m_vecEditors)
        if (editor != nullptr && editor->GetWnd() != nullptr && editor->GetWnd()->m_hWnd != nullptr)
            editor->GetWnd()->ShowWindow(SW_HIDE);
    RepaintRow(FocusedRow());
}

void CEditListCtrl::OnContextMenu(CWnd*, CPoint) {
    if (m_bContextMenu) TrackGridMenu(*this, m_menu, m_nFocusColumn, m_nHeaderHeight);
}

void CEditListCtrl::OnChar(UINT, UINT, UINT) {}

void CEditListCtrl::OnTimer(UINT_PTR) {}

void CEditListCtrl::OnCustomdrawList(NMHDR* header, LRESULT* result) {
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    // The list draws neither its own selection nor its focus rectangle.
    draw->nmcd.uItemState = CDIS_DEFAULT;
    *result = CDRF_DODEFAULT;
    switch (draw->nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
        case CDDS_ITEMPREPAINT:
            *result = CDRF_NOTIFYSUBITEMDRAW;
            break;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
            const int row = static_cast<int>(draw->nmcd.dwItemSpec);
            draw->clrText = IsDontEditCell(row, draw->iSubItem) ? m_clrDontEditText : 0;
            draw->clrTextBk = GetItemState(row, LVIS_SELECTED) != 0 ? kSelectedBack : kWhite;
            *result = CDRF_NOTIFYPOSTPAINT;
            break;
        }
        default:
            break;
    }
}

void CEditListCtrl::PaintCell(CDC& dc, int row, int column, COLORREF text, COLORREF back) {
    CRect cell;
    if (!GetSubItemRect(row, column, LVIR_LABEL, cell) || cell.top < m_nHeaderHeight) return;
    dc.SetTextColor(text);
    dc.SetBkColor(back);
    dc.FillSolidRect(&cell, back);
    cell.DeflateRect(4, 0);
    cell.top += 2;
    HDITEMW item;
    item.mask = HDI_FORMAT;
    UINT align = DT_LEFT;
    if (GetHeaderCtrl()->GetItem(column, &item))
        align = (item.fmt & HDF_RIGHT) != 0    ? DT_RIGHT
                : (item.fmt & HDF_CENTER) != 0 ? DT_CENTER
                                               : DT_LEFT;
    dc.DrawText(GetItemText(row, column), &cell, align);
}

void CEditListCtrl::OnPaint() {
    Default();
    const int row = FocusedRow();
    CHeaderCtrl* header = GetHeaderCtrl();
    if (row < 0 || header == nullptr || header->m_hWnd == nullptr) return;
    if (m_nHeaderHeight == 0) {
        CRect bounds;
        header->GetClientRect(&bounds);
        m_nHeaderHeight = bounds.Height();
    }
    // What is drawn over the list's own painting becomes the window's last paint.
    CPaintDC dc(this);
    if (m_pFont != nullptr) dc.SelectObject(m_pFont.get());
    PaintCell(dc, row, m_nFocusColumn, m_clrCellFore, m_clrCellBack);
    for (const auto& mark : m_vecHighlights)
        PaintCell(dc, mark->nRow, mark->nCol, mark->clrText, mark->clrBack);
}

}  // namespace kest::controls
