#pragma once
// The cell editors of Plinth's editable list: an edit box and a combo box laid over a
// cell. Escape puts the saved value back and Enter keeps the current one; both hide the
// editor and hand the focus to the list, whose kill-focus notice ends the edit.

#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Edit.h"

class CBaseItemEditor {
public:
    virtual void SetString(const CString& text) = 0;
    virtual CString GetString() = 0;
    virtual CWnd* GetWnd() = 0;

protected:
    // Editors are owned as what they are, never deleted through this interface.
    ~CBaseItemEditor() = default;
};

class CUtlEditItem : public CEdit, public CBaseItemEditor {
public:
    ~CUtlEditItem() override;

    // Shows the text without selecting it.
    void SetString(const CString& text) override;
    CString GetString() override;
    CWnd* GetWnd() override { return this; }

protected:
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnKillFocus(CWnd* next);
    DECLARE_MESSAGE_MAP()

    CString m_strValue;
};

class CUtlComboItem : public CComboBox, public CBaseItemEditor {
public:
    ~CUtlComboItem() override;

    // Selects the item of that text (any case), else adds the text as a new last item, so
    // that an edit left alone gives the cell its own text back.
    void SetString(const CString& text) override;
    // The selected item's text; empty when none is selected.
    CString GetString() override;
    CWnd* GetWnd() override { return this; }

protected:
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnKillFocus(CWnd* next);
    DECLARE_MESSAGE_MAP()

    int m_nSavedSel = 0;
};
