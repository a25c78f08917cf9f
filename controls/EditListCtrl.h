#pragma once
// The sortable list as a small grid: one cell of the focused row is the focus cell, moved
// with the arrows, Tab and the mouse and edited in place by its column's cell editor. Rows
// are added with Insert or the menu and deleted with Delete after a question. Cells can be
// made read-only or highlighted; marks stay with their rows through sorts and deletes.

#include <map>
#include <memory>
#include <vector>

#include "controls/ItemEditors.h"
#include "controls/SortListCtrl.h"
#include "platform/ui/menus/Menu.h"

namespace kest::controls {

// The notice the owner gets when an edit changed a cell's text.
inline constexpr UINT kListCellChanged = 1025;
// The commands of the list's menu.
inline constexpr UINT kListAddRow = 1024;
inline constexpr UINT kListDeleteRow = 1025;
inline constexpr UINT kListEditCell = 1026;

struct HilitedItem {
    int nRow = -1;
    int nCol = -1;
    COLORREF clrBack = static_cast<COLORREF>(-1);
    COLORREF clrText = static_cast<COLORREF>(-1);
};

class CEditListCtrl : public CSortListCtrl {
public:
    CEditListCtrl();
    ~CEditListCtrl() override;

    void SetCellBackGround(const DWORD& color) { m_clrCellBack = color; }
    void SetCellForeGround(const DWORD& color) { m_clrCellFore = color; }
    void SetDontEditTextColor(DWORD color) { m_clrDontEditText = color; }
    void SetSimpleEditing(bool simple) { m_bSimpleEditing = simple; }
    void EnableContextMenu(bool enable) { m_bContextMenu = enable; }
    // Menu texts take effect when the window is attached.
    void SetAddMenuString(const CString& text) { m_strAddMenu = text; }
    void SetDeleteMenuString(const CString& text) { m_strDeleteMenu = text; }
    void SetModifyMenuString(const CString& text) { m_strModifyMenu = text; }
    int GetEditRow() const { return m_nEditRow; }
    int GetFocusColumn() const { return m_nFocusColumn; }

    // Columns come through here: each gets an edit-box editor.
    int InsertColumn(int column, const wchar_t* heading, int format = LVCFMT_LEFT, int width = -1,
                     int subItem = -1);
    // An empty editor makes the column read-only.
    bool SetEditor(int column, const std::shared_ptr<CBaseItemEditor>& editor);
    const CBaseItemEditor* GetEditor(int column) const;
    CBaseItemEditor* GetEditor4M(int column);
    int DeleteAllItems();
    // Removes the row and its marks; the marks of later rows move up with them.
    int DeleteItem(int row);

    void HighlightCell(int row, int column, DWORD back, DWORD text);
    void RemoveHighlight(int row);
    void AppendDontEditCell(int row, int column);
    bool RemoveDontEditCell(int row, int column);
    void ResetDontEditCells() { m_mapDontEdit.clear(); }
    bool IsDontEditCell(int row, int column) const;
    const std::vector<std::shared_ptr<HilitedItem>>& Highlights() const { return m_vecHighlights; }

    void SortList() override;
    virtual void EditCell(int row, int column);
    virtual void Delete();

    void PreSubclassWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    void Append();
    void UpdateFocusCell(int column, int row);
    void MoveFocusCell(bool forward);
    bool EnsureColumnVisible(int column, bool partialOk);
    void CellHitTest(const CPoint& point, int& row, int& column) const;

    afx_msg int OnCreate(LPCREATESTRUCT create);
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
    afx_msg void OnCustomdrawList(NMHDR* header, LRESULT* result);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnTimer(UINT_PTR timer);
    DECLARE_MESSAGE_MAP()

    // Marked rows before a sort: row → stable item id, then row → its new row.
    std::map<int, int> m_mapHighlightPos;
    bool m_bContextMenu = true;
    bool m_bSimpleEditing = true;
    std::vector<std::shared_ptr<CBaseItemEditor>> m_vecEditors;
    std::vector<std::shared_ptr<HilitedItem>> m_vecHighlights;
    CMenu m_menu;
    std::unique_ptr<CFont> m_pFont;
    COLORREF m_clrCellBack = 0x000000;
    COLORREF m_clrCellFore = 0xFFFFFF;
    COLORREF m_clrDontEditText = 0x646464;
    int m_nHeaderHeight = 0;
    int m_nEditRow = 0;
    int m_nEditColumn = 0;
    int m_nFocusColumn = 0;
    std::map<int, std::vector<int>> m_mapDontEdit;
    CString m_strAddMenu = L"Добавить\tIns";
    CString m_strDeleteMenu = L"Удалить\tDel";
    CString m_strModifyMenu = L"Изменить\tF2";

private:
    void InitHighlightPosMap();
    void RearrangeHighlights();
    void CopyFont();
    void RepaintRow(int row);
    void PaintCell(CDC& dc, int row, int column, COLORREF text, COLORREF back);
    bool IsFocused() const;
    int FocusedRow() const { return GetNextItem(-1, LVNI_FOCUSED); }
};

}  // namespace kest::controls
