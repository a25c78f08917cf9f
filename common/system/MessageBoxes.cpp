#include "common/system/MessageBoxes.h"

#include "platform/base/interaction/MessageBox.h"

namespace cmnMsgOut {

namespace {

const CString g_askDeleteText = L"Подтвердите удаление?";

// No help context: the suite's boxes have none.
int Show(const CString& text, UINT type) { return AfxMessageBox(text, type, 0); }

}  // namespace

void WarningBox(const CString& text) { Show(text, MB_OK | MB_ICONWARNING); }

void InfoBox(const CString& text) { Show(text, MB_OK | MB_ICONINFORMATION); }

void ErrBox(const CString& text) { Show(text, MB_OK | MB_ICONERROR); }

bool QuestionBox(const CString& text, bool yesIsDefault) {
    const UINT defaultButton = yesIsDefault ? MB_DEFBUTTON1 : MB_DEFBUTTON2;
    return Show(text, MB_YESNO | MB_ICONQUESTION | defaultButton) == IDYES;
}

bool AskDelete() { return QuestionBox(g_askDeleteText, false); }

}  // namespace cmnMsgOut
