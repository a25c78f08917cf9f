#pragma once
// The CAD program's dialog bases: dialogs made from a template of the current resources,
// modal or modeless. For picking in the drawing a dialog (a tab page: its main dialog)
// hides between BeginEditorCommand and CompleteEditorCommand; the editor's prompts read
// their answers meanwhile, and the same modal loop then goes on.

#include "platform/base/strings/CString.h"
#include "platform/ui/acad/ResizeRules.h"
#include "platform/ui/dialogs/Dialog.h"

class CListCtrl;

// How a control of a resizable dialog follows a change of the dialog's size: moved or
// stretched by a percentage of the change.
inline constexpr WORD MOVEX = 0x0001;
inline constexpr WORD MOVEY = 0x0002;
inline constexpr WORD MOVEXY = 0x0003;
inline constexpr WORD ELASTICX = 0x0010;
inline constexpr WORD ELASTICY = 0x0020;
inline constexpr WORD ELASTICXY = 0x0030;

struct DLGCTLINFO {
    DWORD dwCtlID = 0;
    WORD wType = 0;
    BYTE bPercent = 0;
};
using PDLGCTLINFO = DLGCTLINFO*;

class CAdUiBaseDialog : public CDialog {
    DECLARE_DYNAMIC(CAdUiBaseDialog)

public:
    explicit CAdUiBaseDialog(UINT templateId, CWnd* parent = nullptr,
                             HINSTANCE dialogResource = nullptr);
    // A modeless dialog from the template.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);

    // The name under which the dialog keeps its placement.
    void SetDialogName(LPCWSTR name) { m_dialogName = name != nullptr ? name : L""; }
    const CString& GetDialogName() const { return m_dialogName; }

    // The widths of a list's columns, kept among the dialog's settings under its name: set
    // from what was saved (false when nothing was), and saved.
    BOOL GetColumnSizes(CListCtrl* list);
    BOOL SaveColumnSizes(CListCtrl* list);
    // Named texts the dialog keeps among its settings, so that they outlive it; a dialog
    // without a name keeps them under its template's id. False when nothing is stored.
    BOOL GetDialogData(LPCWSTR valueName, CString& value);
    BOOL SetDialogData(LPCWSTR valueName, const CString& value);

    void BeginEditorCommand();
    // Shows the dialog again unless told not to.
    void CompleteEditorCommand(BOOL restoreDialogs = TRUE);
    // The editor's command was cancelled; the dialog comes back.
    void CancelEditorCommand();
    // Whether an editor command has the dialog hidden.
    bool InEditorCommand() const { return m_inEditorCommand; }

    // The control property table, in the rules below: the size the dialog has now is the one
    // the controls' places are measured from. False before the window or for a control it
    // lacks.
    BOOL SetControlProperty(PDLGCTLINFO properties, DWORD count);
    // When the dialog is resized, the control moves or grows by that share (percent) of
    // the change, counted from where it stands when its rule is set.
    void MoveControlX(UINT id, long percent);
    void MoveControlY(UINT id, long percent);
    void MoveControlXY(UINT id, long percentX, long percentY);
    void StretchControlX(UINT id, long percent);
    void StretchControlY(UINT id, long percent);
    void StretchControlXY(UINT id, long percentX, long percentY);

protected:
    afx_msg void OnSize(UINT type, int width, int height);
    DECLARE_MESSAGE_MAP()

private:
    // The top-level dialog this one belongs to (itself for a top-level one).
    CWnd* TopDialog();

    CString m_dialogName;
    bool m_inEditorCommand = false;
    platform::ui::ResizeRules m_resizeRules;
};

class CAdUiDialog : public CAdUiBaseDialog {
    DECLARE_DYNAMIC(CAdUiDialog)

public:
    using CAdUiBaseDialog::CAdUiBaseDialog;
};

class CAcUiDialog : public CAdUiDialog {
    DECLARE_DYNAMIC(CAcUiDialog)

public:
    using CAdUiDialog::CAdUiDialog;
};
