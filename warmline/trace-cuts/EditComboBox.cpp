/*
 * Handles Enter and Escape before the base class translates them; Enter under a parent other than
 * the editor goes on to the base, while Escape stops here under any parent.
 */
#include "warmline/trace-cuts/EditComboBox.h"

#include "warmline/trace-cuts/TraceCutEditorDlg.h"

namespace wl {

BOOL CEditComboBox::PreTranslateMessage(MSG* message) {
    if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN) {
        if (auto* editor = dynamic_cast<CTraceCutEditorDlg*>(GetParent())) {
            editor->RenameProject();
            return TRUE;
        }
    }
    if (message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE) return TRUE;
    return CAcUiComboBox::PreTranslateMessage(message);
}

}  // namespace wl
