#pragma once
// Answers for the modeless dialogs that stand while a command runs (a progress dialog with
// its Abort button). Such a dialog takes only an answer that names it ([Abort@PROGRESS]),
// when the command lets its messages run: a modal dialog the command opens meanwhile must
// not lose its answer to it.

#include <string>

#include "platform/ui/windows/Window.h"

namespace platform::ui {

// The dialog stands under its template's name (or id) until its window is gone.
void ModelessDialogOpened(HWND dialog, std::wstring name);

// For the time a modal dialog is shown: the dialogs standing before it take no answer, as
// the modal dialog disables them; those it opens do.
class ModalDialogScope {
public:
    ModalDialogScope();
    ~ModalDialogScope();
    ModalDialogScope(const ModalDialogScope&) = delete;
    ModalDialogScope& operator=(const ModalDialogScope&) = delete;
};

// Runs the next input when it is an answer naming a standing modeless dialog; false when
// there is none.
bool AnswerModelessDialog();

}  // namespace platform::ui
