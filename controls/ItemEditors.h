#pragma once
// The small controls an editable list lays over a cell: an edit box or a combo box. An
// editor shows the cell's text, keeps the last accepted value for Escape, hides itself
// when the user confirms or cancels, and hands Tab back to the list. Its window is a child
// of the list with id 1; the list learns that editing ended from the kill-focus notice.

#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Edit.h"

namespace kest::controls {

// The id every cell editor carries in its list.
inline constexpr UINT kEditorId = 1;

// Escape puts the saved value back, Enter keeps the current one; true for either key.
bool TakeEditKey(CEdit& edit, CString& saved, UINT key);
bool TakeComboKey(CComboBox& combo, int& saved, UINT key);
// Escape or Enter hides the editor and hands the focus to its list; true for either.
bool EndEditByKey(CWnd& editor, UINT ch);

class CBaseItemEditor {
public:
    CBaseItemEditor() = default;
    CBaseItemEditor(const CBaseItemEditor&) = default;
    CBaseItemEditor& operator=(const CBaseItemEditor&) = default;
    virtual ~CBaseItemEditor() = default;

    virtual void SetString(const CString& text) = 0;
    virtual CString GetString() const = 0;
    virtual CWnd* GetWnd() = 0;

    void SetCanKillfocus(bool can) { m_bCanKillFocus = can; }
    // False, with the editor shown and focused again, when a loss of focus is refused once.
    bool OnKillFocus();
    // Tab hides the editor and goes to its parent as a key.
    void OnChar(UINT ch, UINT repeat, UINT flags);

protected:
    bool m_bCanKillFocus = true;
};

class CEditItem : public CEdit, public CBaseItemEditor {
public:
    ~CEditItem() override;

    void SetString(const CString& text) override;
    CString GetString() const override;
    CWnd* GetWnd() override { return this; }

protected:
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnKillFocus(CWnd* next);
    DECLARE_MESSAGE_MAP()

    CString m_strValue;
};

class CComboItem : public CComboBox, public CBaseItemEditor {
public:
    ~CComboItem() override;

    // Selects the item of exactly that text (any case); none when it is not in the list.
    void SetString(const CString& text) override;
    CString GetString() const override;
    CWnd* GetWnd() override { return this; }

protected:
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnKillFocus(CWnd* next);
    DECLARE_MESSAGE_MAP()

    int m_nSavedSel = 0;
};

}  // namespace kest::controls
