#pragma once
// The in-place edit box of an editable list: a hidden child of the list laid over one cell
// at a time. Enter ends the edit, Escape ends it with the cell's text given back; either way
// the list gets the focus again, and the box's loss of focus is the list's sign that the edit
// ended.

#include "platform/ui/controls/Edit.h"
#include "platform/ui/windows/Gdi.h"

class CUtlEditItem : public CEdit {
public:
    CUtlEditItem() = default;
    ~CUtlEditItem() override;
    CUtlEditItem(const CUtlEditItem&) = delete;
    CUtlEditItem& operator=(const CUtlEditItem&) = delete;

    // Hidden, with the font.
    BOOL CreateIn(CWnd& list, UINT id, CFont* font);
    // Shown over the rectangle of the list with the text, all of it selected and focused.
    void Begin(const CRect& cell, const CString& text);
    CString GetItemText() const;

protected:
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()

private:
    CString m_started;
};
