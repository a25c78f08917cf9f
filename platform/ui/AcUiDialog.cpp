/*
 * Defines the runtime class data of three dialog classes, each derived from the last, and forwards
 * construction and creation to CDialog.
 */
#include "platform/ui/AcUiDialog.h"

IMPLEMENT_DYNAMIC(CAdUiBaseDialog, CDialog)
IMPLEMENT_DYNAMIC(CAdUiDialog, CAdUiBaseDialog)
IMPLEMENT_DYNAMIC(CAcUiDialog, CAdUiDialog)

CAdUiBaseDialog::CAdUiBaseDialog(UINT templateId, CWnd* parent, HINSTANCE)
    : CDialog(templateId, parent) {}

BOOL CAdUiBaseDialog::Create(UINT templateId, CWnd* parent) {
    return CDialog::Create(templateId, parent);
}
