/*
 * Reduces a parsed dialog answer to OK or Cancel plus the values of the one named field, or to a
 * refusal text.
 */
#include "platform/base/interaction/FieldAnswer.h"

#include "platform/base/interaction/MessageBox.h"
#include "platform/base/strings/CString.h"

namespace platform {

FieldAnswer ReadFieldAnswer(const DialogAnswer& answer, const std::wstring& field) {
    FieldAnswer read;
    const std::optional<int> button = Interaction::ButtonId(answer.button);
    if (button != IDOK && button != IDCANCEL) {
        read.refusal = L"there is no button [" + answer.button + L"]";
        return read;
    }
    read.ok = button == IDOK;
    for (const auto& [control, value] : answer.controls) {
        if (CString(control.c_str()).CompareNoCase(field.c_str()) != 0) {
            // Values read before the wrong control stay in the result, so a caller must test
            // refusal first.
            read.refusal = L"there is no control " + control;
            return read;
        }
        read.values.push_back(value);
    }
    return read;
}

}  // namespace platform
