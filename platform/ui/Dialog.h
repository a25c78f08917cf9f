#pragma once
// Dialogs made from templates. A modal dialog runs for real: its controls are created,
// OnInitDialog and the data exchange run, and the interaction service's queued answers
// set controls by id (clicked into and typed, as a user does; "id:row" edits the row of that
// name in the property grid of that id) and press a button by id;
// without an answer the dialog is cancelled.

#include <string>
#include <vector>

#include "platform/ui/Wnd.h"

namespace platform::ui {

struct DialogItem {
    std::wstring className;
    std::wstring text;
    UINT id = 0;
    DWORD style = WS_CHILD | WS_VISIBLE;
    RECT rect;
};

struct DialogTemplate {
    // The name the queued answers address; the id as a number when empty.
    std::wstring name;
    std::wstring caption;
    DWORD style = WS_POPUP | WS_CAPTION;
    RECT rect{0, 0, 300, 200};
    std::vector<DialogItem> items;
};

void DefineDialog(UINT id, DialogTemplate dialog);
// A template among the module's resources, found only while they are current
// (AfxGetResourceHandle) and before a template of the same id for every module.
void DefineDialog(HINSTANCE module, UINT id, DialogTemplate dialog);
const DialogTemplate* FindDialog(UINT id);

}  // namespace platform::ui

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    virtual INT_PTR DoModal();
    // A modeless dialog.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);
    // Tab, Enter and Escape work as the dialog manager makes them work.
    BOOL PreTranslateMessage(MSG* message) override;
    // The dialog's keyboard handling for a message to it or one of its controls, which is
    // then translated and dispatched; false (nothing done) for other windows' messages.
    BOOL IsDialogMessage(LPMSG message);

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateFromTemplate(const platform::ui::DialogTemplate& dialog, CWnd* parent, bool visible);
    // Runs one queued answer; false when the dialog must be cancelled instead.
    bool Answer(const std::wstring& dialogName);

    bool m_ended = false;
    int m_nModalResult = -1;
};
