#include "platform/base/Interaction.h"

#include "platform/base/CString.h"
#include "platform/base/MessageBox.h"

namespace platform {

Interaction& Interaction::instance() {
    static Interaction service;
    return service;
}

void Interaction::QueueMessageBoxAnswer(int answer) {
    std::lock_guard lock(m_mutex);
    m_messageBoxAnswers.push_back(answer);
}

int Interaction::DefaultButton(UINT type) {
    static constexpr int kButtons[][3] = {
        {IDOK, IDOK, IDOK},                   // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},           // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},         // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},              // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},                  // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL},        // MB_RETRYCANCEL
        {IDCANCEL, IDTRYAGAIN, IDCONTINUE},   // MB_CANCELTRYCONTINUE
    };
    const UINT buttons = type & MB_TYPEMASK;
    if (buttons >= std::size(kButtons)) return IDOK;
    const UINT index = (type & MB_DEFMASK) >> 8;
    return kButtons[buttons][index < 3 ? index : 0];
}

int Interaction::ShowMessageBox(const std::wstring& text, const std::wstring& caption, UINT type) {
    ShownMessage shown{text, caption, type, 0};
    std::function<void(const ShownMessage&)> observer;
    {
        std::lock_guard lock(m_mutex);
        if (m_messageBoxAnswers.empty()) {
            shown.answer = DefaultButton(type);
        } else {
            shown.answer = m_messageBoxAnswers.front();
            m_messageBoxAnswers.pop_front();
        }
        m_shown.push_back(shown);
        observer = m_observer;
    }
    if (observer) observer(shown);
    return shown.answer;
}

std::vector<ShownMessage> Interaction::ShownMessages() const {
    std::lock_guard lock(m_mutex);
    return m_shown;
}

void Interaction::ClearShownMessages() {
    std::lock_guard lock(m_mutex);
    m_shown.clear();
}

void Interaction::SetMessageObserver(std::function<void(const ShownMessage&)> observer) {
    std::lock_guard lock(m_mutex);
    m_observer = std::move(observer);
}

void Interaction::Reset() {
    std::lock_guard lock(m_mutex);
    m_messageBoxAnswers.clear();
    m_shown.clear();
}

}  // namespace platform

namespace {

std::wstring& AppName() {
    static std::wstring name = L"Kest";
    return name;
}

}  // namespace

const wchar_t* AfxGetAppName() { return AppName().c_str(); }
void AfxSetAppName(const wchar_t* name) { AppName() = name != nullptr ? name : L""; }

int AfxMessageBox(const wchar_t* text, UINT type, UINT) {
    return platform::Interaction::instance().ShowMessageBox(text != nullptr ? text : L"", AppName(), type);
}

int AfxMessageBox(UINT textId, UINT type, UINT) {
    CString text;
    text.LoadString(textId);
    return AfxMessageBox(text.GetString(), type);
}

int MessageBoxW(HWND, const wchar_t* text, const wchar_t* caption, UINT type) {
    return platform::Interaction::instance().ShowMessageBox(text != nullptr ? text : L"",
                                                            caption != nullptr ? caption : L"", type);
}
