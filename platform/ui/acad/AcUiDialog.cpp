/*
 * Gives dialogs two services: stepping aside while the user picks in the drawing, and moving or
 * stretching controls when the dialog is resized. BeginEditorCommand hides the top-level dialog
 * and hands the focus to the main window; CompleteEditorCommand reverses the hiding. The resize
 * methods only record rules in m_resizeRules, and OnSize applies them.
 */
#include "platform/ui/acad/AcUiDialog.h"

#include <utility>

IMPLEMENT_DYNAMIC(CAdUiBaseDialog, CDialog)
IMPLEMENT_DYNAMIC(CAdUiDialog, CAdUiBaseDialog)
IMPLEMENT_DYNAMIC(CAcUiDialog, CAdUiDialog)

BEGIN_MESSAGE_MAP(CAdUiBaseDialog, CDialog)
ON_WM_SIZE()
END_MESSAGE_MAP()

CAdUiBaseDialog::CAdUiBaseDialog(UINT templateId, CWnd* parent, HINSTANCE)
    : CDialog(templateId, parent) {}

BOOL CAdUiBaseDialog::Create(UINT templateId, CWnd* parent) {
    return CDialog::Create(templateId, parent);
}

// Climbs from a child window, such as a tab page, through its parents to the first window without
// WS_CHILD, because hiding the page alone would leave its main dialog in view.
CWnd* CAdUiBaseDialog::TopDialog() {
    HWND top = m_hWnd;
    while (top != nullptr && (::GetWindowLongW(top, GWL_STYLE) & WS_CHILD) != 0 &&
           ::GetParent(top) != nullptr)
        top = ::GetParent(top);
    return CWnd::FromHandle(top);
}

void CAdUiBaseDialog::BeginEditorCommand() {
    m_inEditorCommand = true;
    if (CWnd* top = TopDialog()) top->ShowWindow(SW_HIDE);
    // A modal dialog keeps its owner disabled, so the main window is enabled before it gets the
    // focus; a disabled window takes no input.
    if (HWND main = platform::ui::MainWindow()) {
        ::EnableWindow(main, TRUE);
        ::SetFocus(main);
    }
}

void CAdUiBaseDialog::CompleteEditorCommand(BOOL restoreDialogs) {
    m_inEditorCommand = false;
    // The flag is cleared even when the dialog is to stay hidden.
    if (!restoreDialogs) return;
    if (CWnd* top = TopDialog()) {
        top->ShowWindow(SW_SHOW);
        top->SetFocus();
    }
}

void CAdUiBaseDialog::CancelEditorCommand() { CompleteEditorCommand(TRUE); }

BOOL CAdUiBaseDialog::SetControlProperty(PDLGCTLINFO properties, DWORD count) {
    if (m_hWnd == nullptr || properties == nullptr) return FALSE;
    // All ids are checked before any rule is touched, so one missing control leaves the former
    // rules in force.
    for (DWORD index = 0; index < count; ++index)
        if (GetDlgItem(static_cast<int>(properties[index].dwCtlID)) == nullptr) return FALSE;
    using Part = platform::ui::ResizeRules::Part;
    constexpr std::pair<WORD, Part> kParts[] = {{MOVEX, Part::MoveX},
                                                {MOVEY, Part::MoveY},
                                                {ELASTICX, Part::GrowX},
                                                {ELASTICY, Part::GrowY}};
    // The table replaces the earlier rules, those from MoveControlX and its like included; a count
    // of 0 just clears them.
    m_resizeRules = {};
    // One entry can set several rules: MOVEXY (3) holds the bits of MOVEX and MOVEY and gives two,
    // both with the same percentage.
    for (DWORD index = 0; index < count; ++index)
        for (const auto& [flag, part] : kParts)
            if ((properties[index].wType & flag) != 0)
                m_resizeRules.Set(m_hWnd, properties[index].dwCtlID, part,
                                  properties[index].bPercent);
    return TRUE;
}

void CAdUiBaseDialog::MoveControlX(UINT id, long percent) {
    m_resizeRules.Set(m_hWnd, id, platform::ui::ResizeRules::Part::MoveX, percent);
}

void CAdUiBaseDialog::MoveControlY(UINT id, long percent) {
    m_resizeRules.Set(m_hWnd, id, platform::ui::ResizeRules::Part::MoveY, percent);
}

void CAdUiBaseDialog::MoveControlXY(UINT id, long percentX, long percentY) {
    MoveControlX(id, percentX);
    MoveControlY(id, percentY);
}

void CAdUiBaseDialog::StretchControlX(UINT id, long percent) {
    m_resizeRules.Set(m_hWnd, id, platform::ui::ResizeRules::Part::GrowX, percent);
}

void CAdUiBaseDialog::StretchControlY(UINT id, long percent) {
    m_resizeRules.Set(m_hWnd, id, platform::ui::ResizeRules::Part::GrowY, percent);
}

void CAdUiBaseDialog::StretchControlXY(UINT id, long percentX, long percentY) {
    StretchControlX(id, percentX);
    StretchControlY(id, percentY);
}

void CAdUiBaseDialog::OnSize(UINT, int, int) { m_resizeRules.Apply(m_hWnd); }
