#include "platform/ui/answers/FieldDialogAnswer.h"

#include "platform/base/interaction/Interaction.h"
#include "platform/base/interaction/MessageBox.h"

namespace platform::ui {

namespace {

// Why the answer cannot be run on the dialog; empty when it can.
std::wstring Refusal(const DialogAnswer& answer, const std::wstring& field,
                     std::optional<std::wstring>& value) {
    for (const auto& [control, given] : answer.controls) {
        if (control != field) return L"there is no control " + control;
        value = given;
    }
    const std::optional<int> button = Interaction::ButtonId(answer.button);
    return button == IDOK || button == IDCANCEL ? std::wstring()
                                                : L"there is no button [" + answer.button + L"]";
}

}  // namespace

bool AnswerFieldDialog(const std::wstring& dialog, const std::wstring& field,
                       const std::function<bool(const std::optional<std::wstring>&)>& take) {
    Interaction& service = Interaction::instance();
    while (const std::optional<DialogAnswer> answer = service.TakeDialogAnswer(dialog)) {
        std::optional<std::wstring> value;
        std::wstring refused = Refusal(*answer, field, value);
        if (refused.empty() && Interaction::ButtonId(answer->button) == IDCANCEL) return false;
        if (refused.empty() && take(value)) return true;
        if (refused.empty())
            refused = L"the control " + field + L" refuses \"" + value.value_or(L"") + L"\"";
        service.ReportAnswerFault(L"the dialog " + dialog + L": " + refused);
    }
    return false;
}

}  // namespace platform::ui
