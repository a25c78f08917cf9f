#include "plinth/entities/TextInput.h"

#include "platform/ed/Input.h"
#include "platform/ed/InputControl.h"

namespace cmnAcadDB {

namespace {

// Answers are read into a buffer of this many characters.
constexpr size_t kAnswerLength = 256;

int AskText(const CString& prompt, CString& answer) {
    ACHAR buffer[kAnswerLength] = {};
    acedInitGet(RSG_NONULL, nullptr);
    const int status = acedGetString(1, prompt, buffer);
    if (status == RTNORM) answer = buffer;
    return status;
}

}  // namespace

bool InputText(const CString& prompt, CString& text) {
    CString answer;
    const int status = AskText(prompt, answer);
    if (status == RTNONE) return true;
    if (status != RTNORM) return false;
    if (!answer.IsEmpty()) text = answer;
    return true;
}

bool InputText(const CString& prompt, const CString& defaultText, CString& text) {
    CString shown;
    shown.Format(L"%s <%s>:\t", prompt.GetString(), defaultText.GetString());
    CString answer;
    const int status = AskText(shown, answer);
    if (status != RTNORM && status != RTNONE) return false;
    text = status == RTNONE || answer.IsEmpty() ? defaultText : answer;
    return true;
}

bool InputMText(const CString& prompt, CString& text, int lineLimit) {
    if (!InputText(prompt + L"(начало): ", text)) return false;
    if (text.IsEmpty()) return true;
    for (int line = 1;; ++line) {
        const bool last = line + 1 == lineLimit;
        CString answer;
        if (!InputText(prompt + (last ? L"(последняя строка)" : L"(продолжить или ВВОД): "),
                       answer))
            return false;
        if (answer.IsEmpty()) return true;
        text += L"\r\n" + answer;
        if (last) return true;
    }
}

bool InputDouble(const CString& prompt, double& value, bool positive) {
    acedInitGet(positive ? RSG_NOZERO | RSG_NONEG : RSG_NONEG, nullptr);
    double answer = value;
    if (acedGetReal(prompt, &answer) != RTNORM) return false;
    value = answer;
    return true;
}

bool InputDouble(const CString& prompt, double& value, double defaultValue, bool /*positive*/) {
    CString shown;
    shown.Format(L"%s <%.2f>:\t", prompt.GetString(), defaultValue);
    // The default shows with a decimal point whatever the locale writes.
    shown.Replace(L',', L'.');
    acedInitGet(0, nullptr);
    double answer = value;
    const int status = acedGetReal(shown, &answer);
    if (status == RTNONE) {
        value = defaultValue;
        return true;
    }
    if (status != RTNORM) return false;
    value = answer;
    return true;
}

}  // namespace cmnAcadDB
