#pragma once
// The mark editor's table: its level cells edited in place (F2), the groups of several rows
// through the properties dialog, rows deleted (Delete). Edits stay in the table and in the
// lists of changed and deleted marks until the editor applies them; a sort keeps each row's
// mark in its item data.

#include <memory>
#include <set>
#include <vector>

#include "platform/db/ids/ObjectId.h"
#include "platform/ui/windows/Gdi.h"
#include "plinth/controls/UtlEditItem.h"
#include "plinth/controls/UtlSortListCtrl.h"

namespace wl::plan {

class CMarkEditorDlg;

class CEditMarkList : public CUtlSortListCtrl {
public:
    enum Column { kType = 0, kGroup = 1, kX = 2, kY = 3, kLevel = 4, kOffset = 5 };
    static constexpr UINT kEditItemId = 65478;

    // The editor the table refills through and shows marks with.
    void SetEditor(CMarkEditorDlg* editor) { m_editor = editor; }
    void CreateEditItem();

    void EditCell();
    void EditGroup();
    void DeleteSelected();

    AcDbObjectId RowId(int row) const;
    const std::vector<AcDbObjectId>& Changed() const { return m_changed; }
    const std::vector<AcDbObjectId>& Deleted() const { return m_deleted; }
    // Whether the mark's level was typed anew; a group edit alone leaves the level as it is.
    bool LevelEdited(const AcDbObjectId& id) const { return m_levelEdited.contains(id); }
    bool HasPending() const { return !m_changed.empty() || !m_deleted.empty(); }
    void ForgetPending();

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnVScroll(UINT code, UINT position, CWnd* bar);
    afx_msg void OnHScroll(UINT code, UINT position, CWnd* bar);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnEndEdit();
    DECLARE_MESSAGE_MAP()

private:
    void Warn(const wchar_t* text);
    std::vector<int> SelectedRows() const;

    CMarkEditorDlg* m_editor = nullptr;
    std::vector<AcDbObjectId> m_changed;
    std::vector<AcDbObjectId> m_deleted;
    std::set<AcDbObjectId> m_levelEdited;
    std::shared_ptr<CUtlEditItem> m_editItem;
    CFont m_editFont;
    int m_editRow = -1;
    int m_editColumn = -1;
};

}  // namespace wl::plan
