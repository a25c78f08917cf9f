#pragma once
// Dialogs made from templates. A modal dialog runs for real: its controls are created,
// OnInitDialog and the data exchange run, and the interaction service's queued answers
// set its controls and press a button (answers/DialogAnswering.h); without an answer the
// dialog is cancelled.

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
    RECT rect{0, 0, 300, 200};
    std::vector<DialogItem> items;
    // With a font the rectangles are in dialog units of that font; without, in pixels.
    std::wstring font;
    int pointSize = 0;
    DWORD style = WS_POPUP | WS_CAPTION;
};

void DefineDialog(UINT id, DialogTemplate dialog);
// A template among the module's resources, found only while they are current
// (AfxGetResourceHandle) and before a template of the same id for every module.
void DefineDialog(HINSTANCE module, UINT id, DialogTemplate dialog);
const DialogTemplate* FindDialog(UINT id);

// The font's average character width and height in pixels (the dialog base units).
SIZE DialogBaseUnits(const std::wstring& font, int pointSize);
// Dialog units to pixels: x by a quarter of the base width, y by an eighth of its height.
RECT DialogUnitsToPixels(const RECT& units, SIZE baseUnits);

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
    // Dialog units of the template's font to pixels (unchanged without a font).
    void MapDialogRect(LPRECT rect) const;

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // A child window (a property page) or a pop-up.
    BOOL CreateFromTemplate(const platform::ui::DialogTemplate& dialog, CWnd* parent, bool visible,
                            bool child = false);

private:
    // Runs one queued answer; false when the dialog must be cancelled instead.
    bool Answer(const std::wstring& dialogName);

    bool m_ended = false;
    int m_nModalResult = -1;
    std::wstring m_dialogFont;
    int m_pointSize = 0;
};
