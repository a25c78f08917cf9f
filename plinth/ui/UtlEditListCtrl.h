#pragma once
// Plinth's editable list: the sortable list as a small grid whose focus cell moves with
// the arrows and the mouse and is edited in place by its column's editor (Enter, F2, a
// letter or a double click). Rows are added with Insert or the menu and deleted with
// Delete after a question. The end of an edit writes the editor's value into the cell.

#include <memory>
#include <vector>

#include "platform/ui/menus/Menu.h"
#include "plinth/ui/UtlItemEditors.h"
#include "plinth/ui/UtlSortListCtrl.h"

class CUtlEditListCtrl : public CUtlSortListCtrl {
public:
    CUtlEditListCtrl();
    ~CUtlEditListCtrl() override;

    // Columns come through here: each gets an edit-box editor.
    int InsertColumn(int column, const wchar_t* heading, int format = LVCFMT_LEFT, int width = -1,
                     int subItem = -1);
    // Only an editor whose window exists, for a column the list has.
    bool SetEditor(int column, std::shared_ptr<CBaseItemEditor> editor);
    void SetCellBackGround(const DWORD& color) { m_clrCellBack = color; }
    void SetCellForeGround(const DWORD& color) { m_clrCellFore = color; }
    // For the owner that reads the grid's state.
    int GetFocusColumn() const { return m_nFocusColumn; }
    CBaseItemEditor* GetEditor(int column) const;

    void PreSubclassWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    void EditCell(int row, int column);
    void Append();
    void Delete();
    void MoveFocusCell(bool forward);
    void UpdateFocusCell(int column);
    bool EnsureColumnVisible(int column, bool partialOk);
    void CellHitTest(const CPoint& point, int& row, int& column) const;

    afx_msg UINT OnGetDlgCode();
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnHScroll(UINT code, UINT position, CWnd* bar);
    afx_msg void OnVScroll(UINT code, UINT position, CWnd* bar);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnContextMenu(CWnd* window, CPoint point);
    afx_msg void OnSetFocus(CWnd* oldWindow);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    std::vector<std::shared_ptr<CBaseItemEditor>> m_vecEditors;
    CMenu m_menu;
    std::unique_ptr<CFont> m_pFont;
    COLORREF m_clrCellBack = 0x000000;
    COLORREF m_clrCellFore = 0xFFFFFF;
    int m_nHeaderHeight = 0;
    int m_nEditRow = 0;
    int m_nEditColumn = 0;
    int m_nFocusColumn = 0;

private:
    int FocusedRow() const { return GetNextItem(-1, LVNI_FOCUSED); }
    void TakeFocus();
};
