#pragma once
// A list box and a list control that each put a button bar above themselves in their
// dialog, shrink below it and pass its notices on to their own owner under their own id:
// 1026 new, 1027 delete, 1025 edit. Both must be attached to a dialog item before
// Initialize.

#include <memory>

#include "controls/EditListBoxToolBar.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/ListCtrl.h"

namespace kest::controls {

// The id of the bar in the dialog.
inline constexpr UINT kToolBarId = 200;

class CEditListBox : public CListBox {
public:
    // With `edit` the bar has New, Delete and Edit, else New and Delete.
    explicit CEditListBox(bool edit = true);
    ~CEditListBox() override;

    void SetCaption(const CString& caption) { m_strCaption = caption; }
    void Initialize();
    // The tips of the first three buttons; after Initialize.
    void SetTips(const CString& first, const CString& second, const CString& third);
    CEditListBoxToolBar& ToolBar() { return *m_pToolBar; }

protected:
    void SendCommand(UINT code);
    afx_msg void OnNewItem() { SendCommand(kBarNew); }
    afx_msg void OnDelItem() { SendCommand(kBarDelete); }
    afx_msg void OnEditItem() { SendCommand(kBarEdit); }
    DECLARE_MESSAGE_MAP()

    CString m_strCaption;
    std::unique_ptr<CEditListBoxToolBar> m_pToolBar;
};

class CXTPEditListCtrl : public CListCtrl {
public:
    explicit CXTPEditListCtrl(bool edit = true);
    ~CXTPEditListCtrl() override;

    void SetCaption(const CString& caption) { m_strCaption = caption; }
    void SetMinColumnWidth(int width) { m_nMinColumnWidth = width; }
    void Initialize();
    void SetTips(const CString& first, const CString& second, const CString& third);
    CEditListBoxToolBar& ToolBar() { return *m_pToolBar; }
    // A column of width 0 cannot be dragged; drags stop at the minimum width.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void SendCommand(UINT code);
    afx_msg void OnNewItem() { SendCommand(kBarNew); }
    afx_msg void OnDelItem() { SendCommand(kBarDelete); }
    afx_msg void OnEditItem() { SendCommand(kBarEdit); }
    DECLARE_MESSAGE_MAP()

    int m_nMinColumnWidth = 50;
    CString m_strCaption;
    std::unique_ptr<CEditListBoxToolBar> m_pToolBar;
};

// Disables a window for its lifetime.
class CWndDisabler {
public:
    explicit CWndDisabler(CWnd* window);
    ~CWndDisabler();
    CWndDisabler(const CWndDisabler&) = default;
    CWndDisabler& operator=(const CWndDisabler&) = default;

private:
    CWnd* m_pWnd;
};

// Locks a window's updates for its lifetime; only one window can be locked at a time.
class CWndUpdateLocker {
public:
    explicit CWndUpdateLocker(CWnd* window);
    ~CWndUpdateLocker();
    CWndUpdateLocker(const CWndUpdateLocker&) = default;
    CWndUpdateLocker& operator=(const CWndUpdateLocker&) = default;

private:
    CWnd* m_pWnd;
};

// Selects the first item of exactly the text; -1 when there is none.
int SelectLBItem(CListBox& list, const CString& text);
// Selects the item, an index past the end lowered to the last item (and written back).
void SelectLBItem(CListBox& list, int& index);
// Selects, focuses and shows the first row whose text in the column is exactly the text.
void SelectLVItem(CListCtrl& list, int column, const CString& text);

}  // namespace kest::controls
