/*
 * Runs a grid whose focus cell is the list's focused row crossed with m_nFocusColumn, and whose
 * editors sit in m_vecEditors at their columns' indexes. Keys, the mouse and menu commands lead to
 * EditCell, which lays the column's editor over the cell, fills it and gives it the focus. When
 * that editor loses the focus, its notice reaches OnCommand, which writes the text to the cell
 * remembered in m_nEditRow and m_nEditColumn. Taking the focus back to the list is therefore how
 * an open edit ends.
 */
#include "plinth/ui/UtlEditListCtrl.h"

#include "controls/ListOperations.h"

using namespace kest::controls;

namespace {

// The id of the editors in Plinth's lists.
constexpr UINT kEditorId = 0;
// OnCommand gives these ids the same actions as Insert, Delete and F2. They have to differ from
// kEditorId, which marks the editors' notices.
constexpr UINT kAddRow = 1024;
constexpr UINT kDeleteRow = 1025;
constexpr UINT kEditCell = 1026;
// Keys that open the focus cell's editor: the letters and what follows them, F2 aside.
constexpr bool OpensEditor(UINT key) {
    // As key codes, 65 to 90 are the letters, 96 to 105 the digits of the number pad, 112 is F1
    // and the omitted 113 is F2. The digits above the letters, 48 to 57, lie below the range and
    // go to the list.
    return (key >= 65 && key <= 112) || (key >= 114 && key <= 128);
}

// The top bit means the key is down now; the lowest bit would give its toggle state.
bool ShiftDown() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

bool HasWindow(const std::shared_ptr<CBaseItemEditor>& editor) {
    return editor != nullptr && editor->GetWnd() != nullptr && editor->GetWnd()->m_hWnd != nullptr;
}

}  // namespace

BEGIN_MESSAGE_MAP(CUtlEditListCtrl, CUtlSortListCtrl)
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
END_MESSAGE_MAP()

CUtlEditListCtrl::CUtlEditListCtrl() = default;

CUtlEditListCtrl::~CUtlEditListCtrl() {
    // The windows go while the editor objects still exist, even if the owner shares one of them.
    // Those already destroyed along with the list have no handle left and are passed over.
    for (const auto& editor : m_vecEditors)
        if (HasWindow(editor)) editor->GetWnd()->DestroyWindow();
}

// MFC calls this when the window is attached. InsertColumn and SetEditor pass m_pFont on to
// editors, so columns put in after this point get the list's font.
void CUtlEditListCtrl::PreSubclassWindow() {
    CUtlSortListCtrl::PreSubclassWindow();
    m_nHeaderHeight =
        PrepareGrid(*this, m_menu, L"Добавить\tIns", L"Удалить\tDel", L"Изменить\tF2");
    m_pFont = CopyFontOf(*this);
}

// In a dialog this brings Tab, Enter and Escape to OnKeyDown instead of letting the dialog move
// the focus or press its default button.
UINT CUtlEditListCtrl::OnGetDlgCode() { return static_cast<UINT>(DLGC_WANTALLKEYS); }

int CUtlEditListCtrl::InsertColumn(int column, const wchar_t* heading, int format, int width,
                                   int subItem) {
    // The column may be one past the last: with two editors 0, 1 and 2 are accepted, while 3 gives
    // -1.
    if (column < 0 || column > static_cast<int>(m_vecEditors.size())) return -1;
    auto editor = std::make_shared<CUtlEditItem>();
    // The editors share one id, so OnCommand cannot tell from a notice which of them sent it and
    // relies on m_nEditColumn.
    if (!editor->Create(WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, CRect(0, 0, 0, 0), this, kEditorId))
        return -1;
    if (m_pFont != nullptr) editor->SetFont(m_pFont.get());
    // Inserting in the middle shifts the later editors just as the list shifts its later columns,
    // which keeps index and column equal.
    m_vecEditors.insert(m_vecEditors.begin() + column, editor);
    return CListCtrl::InsertColumn(column, heading, format, width, subItem);
}

// The given window should carry the id kEditorId and have this list as parent, or its kill-focus
// notice will not be taken by OnCommand and the edited text will not reach the cell.
bool CUtlEditListCtrl::SetEditor(int column, std::shared_ptr<CBaseItemEditor> editor) {
    // A negative column has no place among the editors.
    if (!HasWindow(editor) || column < 0 || column >= static_cast<int>(m_vecEditors.size()))
        return false;
    if (m_pFont != nullptr) editor->GetWnd()->SetFont(m_pFont.get(), TRUE);
    m_vecEditors[static_cast<std::size_t>(column)] = std::move(editor);
    return true;
}

// The list keeps its share in the editor, so the pointer is good until SetEditor replaces that
// editor or the list is destroyed. An index outside the columns gives null.
CBaseItemEditor* CUtlEditListCtrl::GetEditor(int column) const {
    return column >= 0 && column < static_cast<int>(m_vecEditors.size())
               ? m_vecEditors[static_cast<std::size_t>(column)].get()
               : nullptr;
}

// Opens only on the focused row, so callers move the focus there first. A column whose editor has
// no window is ignored.
void CUtlEditListCtrl::EditCell(int row, int column) {
    CBaseItemEditor* editor = GetEditor(column);
    if (row < 0 || row != FocusedRow() || editor == nullptr || editor->GetWnd() == nullptr ||
        editor->GetWnd()->m_hWnd == nullptr)
        return;
    CWnd* window = editor->GetWnd();
    PlaceEditor(*this, *window, row, column);
    editor->SetString(GetItemText(row, column));
    window->SetFocus();
    // Set only now: the focus taken from an editor still open ends that edit first.
    m_nEditRow = row;
    m_nFocusColumn = m_nEditColumn = column;
}

BOOL CUtlEditListCtrl::OnCommand(WPARAM wParam, LPARAM) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // Edit boxes and combo boxes report the loss of focus with different codes; both mean the end
    // of an edit.
    if (id == kEditorId && (code == EN_KILLFOCUS || code == CBN_KILLFOCUS)) {
        CBaseItemEditor* editor = GetEditor(m_nEditColumn);
        if (editor == nullptr) return FALSE;
        SetItemText(m_nEditRow, m_nEditColumn, editor->GetString());
        m_nFocusColumn = m_nEditColumn;
        // The new text may belong elsewhere in the order, so an edit in the sorted column sorts
        // again. The focused row can move with that, hence it is looked up afresh before being
        // scrolled into view.
        if (m_nEditColumn == m_nSortedColumn) {
            SortItemsEx(&Compare, reinterpret_cast<DWORD_PTR>(this));
            EnsureVisible(FocusedRow(), FALSE);
        }
        return TRUE;
    }
    switch (id) {
        case kAddRow:
            Append();
            return TRUE;
        case kDeleteRow:
            Delete();
            return TRUE;
        case kEditCell:
            EditCell(FocusedRow(), m_nFocusColumn);
            return TRUE;
        default:
            return FALSE;
    }
}

// EditCell refuses a row without the focus, so this depends on AppendFocusedRow having focused the
// new row.
void CUtlEditListCtrl::Append() {
    const int row = AppendFocusedRow(*this);
    if (row < 0) return;
    m_nFocusColumn = 0;
    EditCell(row, 0);
}

void CUtlEditListCtrl::Delete() {
    const int row = FocusedRow();
    if (row < 0 || !ConfirmRowDelete(*this)) return;
    DeleteItem(row);
    // The focused row is asked for again because the deletion has changed the row numbers.
    RepaintRow(*this, FocusedRow(), m_nHeaderHeight);
}

void CUtlEditListCtrl::UpdateFocusCell(int column) {
    m_nFocusColumn = column;
    RepaintRow(*this, FocusedRow(), m_nHeaderHeight);
}

void CUtlEditListCtrl::MoveFocusCell(bool forward) {
    CHeaderCtrl* header = GetHeaderCtrl();
    const int count = header != nullptr ? header->GetItemCount() : 0;
    // The focus cell stops at both ends: with three columns, moving forward from column 2 gives 3,
    // which is refused, and column 2 stays. Without a header the count is 0 and no move is made.
    const int next = m_nFocusColumn + (forward ? 1 : -1);
    if (next >= 0 && next < count) m_nFocusColumn = next;
    EnsureColumnVisible(m_nFocusColumn, false);
    RepaintRow(*this, FocusedRow(), m_nHeaderHeight);
}

bool CUtlEditListCtrl::EnsureColumnVisible(int column, bool partialOk) {
    return ScrollColumnIntoView(*this, column, partialOk);
}

void CUtlEditListCtrl::CellHitTest(const CPoint& point, int& row, int& column) const {
    HitCell(*this, point, row, column);
}

// Moving the focus away from an open editor makes it hide itself and send the notice that stores
// its text.
void CUtlEditListCtrl::TakeFocus() {
    if (GetFocus() != this) SetFocus();
}

void CUtlEditListCtrl::OnKeyDown(UINT key, UINT, UINT) {
    switch (key) {
        case VK_TAB:
            // Since OnGetDlgCode claims Tab, the dialog no longer moves between controls by itself
            // and the list has to do it.
            FocusNeighbour(*this, ShiftDown());
            return;
        case VK_RETURN:
        case VK_F2:
            EditCell(FocusedRow(), m_nFocusColumn);
            return;
        case VK_PRIOR:
        case VK_NEXT:
        case VK_END:
        case VK_HOME:
        case VK_UP:
        case VK_DOWN:
            // The list moves its focused row first; the repaint that follows then applies to the
            // new row, with the column unchanged.
            Default();
            UpdateFocusCell(m_nFocusColumn);
            return;
        case VK_LEFT:
        case VK_RIGHT:
            MoveFocusCell(key == VK_RIGHT);
            return;
        case VK_INSERT:
            Append();
            return;
        case VK_DELETE:
            Delete();
            return;
        default:
            break;
    }
    if (OpensEditor(key))
        EditCell(FocusedRow(), m_nFocusColumn);
    else
        Default();
}

void CUtlEditListCtrl::OnLButtonDown(UINT, CPoint point) {
    Default();
    TakeFocus();
    int row = -1;
    int column = -1;
    // The cell is found before the calls below scroll, because scrolling would put another cell
    // under the same point.
    CellHitTest(point, row, column);
    if (row < 0) {
        Default();
        return;
    }
    EnsureColumnVisible(column, false);
    EnsureVisible(row, FALSE);
    SetItemState(row, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    UpdateFocusCell(column);
}

void CUtlEditListCtrl::OnLButtonDblClk(UINT, CPoint point) {
    int row = -1;
    int column = -1;
    CellHitTest(point, row, column);
    if (row >= 0) EditCell(row, column);
}

void CUtlEditListCtrl::OnHScroll(UINT, UINT, CWnd*) {
    // An open editor is a child window at a fixed place. Ending the edit before the list scrolls
    // keeps it from staying behind over a different cell.
    TakeFocus();
    Default();
}

void CUtlEditListCtrl::OnVScroll(UINT, UINT, CWnd*) {
    TakeFocus();
    Default();
}

BOOL CUtlEditListCtrl::OnMouseWheel(UINT, short, CPoint) {
    TakeFocus();
    return static_cast<BOOL>(Default());
}

void CUtlEditListCtrl::OnSetFocus(CWnd* oldWindow) {
    CUtlSortListCtrl::OnSetFocus(oldWindow);
    RepaintRow(*this, FocusedRow(), m_nHeaderHeight);
}

void CUtlEditListCtrl::OnContextMenu(CWnd*, CPoint) {
    TrackGridMenu(*this, m_menu, m_nFocusColumn, m_nHeaderHeight);
}

void CUtlEditListCtrl::OnPaint() {
    Default();
    const int row = FocusedRow();
    CRect cell;
    // LVIR_LABEL matters for column 0, where the bounds of the subitem would cover the whole row.
    // A cell whose top lies above the header's lower edge is not drawn, so it cannot cover the
    // header.
    if (row < 0 || !GetSubItemRect(row, m_nFocusColumn, LVIR_LABEL, cell) ||
        cell.top < m_nHeaderHeight)
        return;
    // What is drawn over the list's own painting becomes the window's last paint.
    CPaintDC dc(this);
    if (m_pFont != nullptr) dc.SelectObject(m_pFont.get());
    dc.SetTextColor(m_clrCellFore);
    dc.SetBkColor(m_clrCellBack);
    dc.FillSolidRect(&cell, m_clrCellBack);
    cell.left += 2;
    dc.DrawText(GetItemText(row, m_nFocusColumn), &cell, DT_LEFT);
}
