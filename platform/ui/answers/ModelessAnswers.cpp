/*
 * Keeps one list of standing dialogs, each stamped with the modal depth at which it opened, and
 * matches the next scripted answer against it. ModalDialogScope raises the depth while a modal
 * dialog is up, and a dialog is answered only when its own depth equals the current one.
 */
#include "platform/ui/answers/ModelessAnswers.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/CString.h"
#include "platform/ui/answers/DialogAnswering.h"

namespace platform::ui {

namespace {

struct StandingDialog {
    HWND window = nullptr;
    std::wstring name;
    // How many modal dialogs were shown when it opened.
    int modalDepth = 0;
};

int& ModalDepth() {
    static int depth = 0;
    return depth;
}

std::vector<StandingDialog>& Standing() {
    static std::vector<StandingDialog> dialogs;
    return dialogs;
}

bool Names(const StandingDialog& dialog, const std::wstring& meant) {
    return CString(meant.c_str()).CompareNoCase(dialog.name.c_str()) == 0;
}

}  // namespace

void ModelessDialogOpened(HWND dialog, std::wstring name) {
    Standing().push_back({dialog, std::move(name), ModalDepth()});
}

ModalDialogScope::ModalDialogScope() { ++ModalDepth(); }

ModalDialogScope::~ModalDialogScope() { --ModalDepth(); }

bool AnswerModelessDialog() {
    std::vector<StandingDialog>& standing = Standing();
    std::erase_if(standing,
                  [](const StandingDialog& dialog) { return !::IsWindow(dialog.window); });
    if (standing.empty()) return false;
    Interaction& service = Interaction::instance();
    const std::optional<DialogAnswer> next = service.NextDialogAnswer();
    if (!next || next->dialog.empty()) return false;
    // A dialog opened at depth 0 is passed over while a modal scope makes the depth 1, and can
    // match again once that scope ends.
    const auto found = std::find_if(standing.begin(), standing.end(), [&next](const auto& dialog) {
        return dialog.modalDepth == ModalDepth() && Names(dialog, next->dialog);
    });
    if (found == standing.end()) return false;
    // Copied, because answering may open or close dialogs and so change the vector that found
    // points into.
    const StandingDialog dialog = *found;
    const std::optional<DialogAnswer> answer = service.TakeDialogAnswer(dialog.name);
    if (!answer) return false;
    if (const std::wstring refused = AnswerDialog(dialog.window, *answer); !refused.empty())
        service.ReportAnswerFault(L"the dialog " + dialog.name + L": " + refused);
    return true;
}

}  // namespace platform::ui
