#pragma once
// Dialogs made from templates. A modal dialog runs for real: its controls are created,
// OnInitDialog and the data exchange run, and the interaction service's queued answers
// set its controls and press a button (answers/DialogAnswering.h); without an answer the
// dialog is cancelled.

#include <string>
#include <vector>

#include "platform/base/modules/BinaryResources.h"
#include "platform/ui/windows/Wnd.h"

namespace platform::ui {

struct DialogItem {
    std::wstring className;
    std::wstring text;
    UINT id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    DWORD helpId = 0;
    RECT rect{};  // dialog units
};

// A dialog template of a module's resources, in dialog units of its font.
struct DialogTemplate {
    // The resource's name when it is named by a text (the resource compiler writes it in
    // capitals), empty when it is named by an id.
    std::wstring name;
    std::wstring caption;
    RECT rect{};
    std::vector<DialogItem> items;
    std::wstring font;
    int pointSize = 0;  // 0: the system font
    int weight = 0;
    bool italic = false;
    int charset = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    DWORD helpId = 0;
    bool extended = false;  // DIALOGEX rather than DIALOG
    platform::ResourceId menu;
    platform::ResourceId windowClass;
};

// The template of that name or id (MAKEINTRESOURCEW) along the resource chain: the current
// resource handle first, then the extension modules; null when none holds it.
const DialogTemplate* FindDialog(LPCWSTR name);
inline const DialogTemplate* FindDialog(UINT id) { return FindDialog(MAKEINTRESOURCEW(id)); }
// The module's own template, or null.
const DialogTemplate* FindModuleDialog(HMODULE module, LPCWSTR name);

// The font's average character width and height in pixels (the dialog base units).
SIZE DialogBaseUnits(const std::wstring& font, int pointSize);
// Dialog units to pixels: x by a quarter of the base width, y by an eighth of its height.
RECT DialogUnitsToPixels(const RECT& units, SIZE baseUnits);
// The template's rectangle or one of its items' in pixels.
RECT TemplatePixels(const DialogTemplate& dialog, const RECT& units);

}  // namespace platform::ui

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    // A template named by a text.
    explicit CDialog(LPCWSTR templateName, CWnd* parent = nullptr);

    virtual INT_PTR DoModal();
    // A modeless dialog.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL Create(LPCWSTR templateName, CWnd* parent = nullptr);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);
    // Tab, Enter and Escape work as the dialog manager makes them work.
    BOOL PreTranslateMessage(MSG* message) override;
    // The dialog's keyboard handling for a message to it or one of its controls, which is
    // then translated and dispatched; false (nothing done) for other windows' messages.
    BOOL IsDialogMessage(LPMSG message);
    // Dialog units of the template's font to pixels.
    void MapDialogRect(LPRECT rect) const;

    UINT m_nIDTemplate = 0;
    // The template's name when it is named by a text, as the module spells it.
    std::wstring m_templateName;
    CWnd* m_pParentWnd = nullptr;

protected:
    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The template this dialog is made from, or null.
    const platform::ui::DialogTemplate* Template() const;
    // What queued answers address: the template's name, or its id as a number.
    std::wstring AnswerName() const;
    // A child window (a property page) or a pop-up.
    BOOL CreateFromTemplate(const platform::ui::DialogTemplate& dialog, CWnd* parent, bool visible,
                            bool child = false);

private:
    // A modeless dialog from the template named or numbered; it takes answers naming it.
    BOOL CreateModeless(CWnd* parent);
    // Runs one queued answer; false when the dialog must be cancelled instead.
    bool Answer(const std::wstring& dialogName);

    bool m_ended = false;
    int m_nModalResult = -1;
    std::wstring m_dialogFont;
    int m_pointSize = 0;
};
