#include "platform/ed/PendingInput.h"

#include "platform/ed/DocManager.h"

namespace platform::ed {

std::vector<TypedInput> SplitTypedText(const std::wstring& text, bool echo) {
    std::vector<TypedInput> input;
    std::wstring typed;
    for (const wchar_t c : text) {
        if (c == L' ' || c == L'\n' || c == L'\r') {
            input.push_back({typed, echo});
            typed.clear();
        } else if (c == L'\x03' || c == L'\x1b') {
            typed.clear();
        } else {
            typed += c;
        }
    }
    return input;
}

std::wstring UnenteredTail(const std::wstring& text) {
    const size_t last = text.find_last_of(L" \n\r\x03\x1b");
    return last == std::wstring::npos ? text : text.substr(last + 1);
}

std::list<PendingString>& pendingStrings() {
    static std::list<PendingString> pending;
    return pending;
}

}  // namespace platform::ed

Acad::ErrorStatus AcApDocManager::sendStringToExecute(AcApDocument* pAcTargetDocument,
                                                      const ACHAR* pszExecute, bool bActivate,
                                                      bool /*bWrapUpInactiveDoc*/,
                                                      bool bEchoString) {
    if (!isOpen(pAcTargetDocument) || pszExecute == nullptr) return Acad::eInvalidInput;
    platform::ed::pendingStrings().push_back({pAcTargetDocument,
                                              platform::ed::SplitTypedText(pszExecute, bEchoString),
                                              bActivate, platform::ed::UnenteredTail(pszExecute)});
    return Acad::eOk;
}
