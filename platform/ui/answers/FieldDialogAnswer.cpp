/*
 * Feeds one dialog's scripted answers, one at a time, through ReadFieldAnswer to the caller's
 * callback, and reports each refusal to the Interaction service before trying the next.
 */
#include "platform/ui/answers/FieldDialogAnswer.h"

#include "platform/base/interaction/FieldAnswer.h"
#include "platform/base/interaction/Interaction.h"

namespace platform::ui {

bool AnswerFieldDialog(const std::wstring& dialog, const std::wstring& field,
                       const std::function<bool(const std::optional<std::wstring>&)>& take) {
    Interaction& service = Interaction::instance();
    while (const std::optional<DialogAnswer> answer = service.TakeDialogAnswer(dialog)) {
        const FieldAnswer read = ReadFieldAnswer(*answer, field);
        std::wstring refused = read.refusal;
        // Neither a refusal nor ok is how Cancel reads: it ends the loop without a fault.
        if (refused.empty() && !read.ok) return false;
        // Given more than once, the last value stands, as the last typed into a field does.
        const std::optional<std::wstring> value =
            read.values.empty() ? std::nullopt : std::optional<std::wstring>(read.values.back());
        // The callback sees a value only when the answer itself was readable, so it may act on the
        // value at once.
        if (refused.empty() && take(value)) return true;
        if (refused.empty())
            refused = L"the control " + field + L" refuses \"" + value.value_or(L"") + L"\"";
        service.ReportAnswerFault(L"the dialog " + dialog + L": " + refused);
    }
    return false;
}

}  // namespace platform::ui
