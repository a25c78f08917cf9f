#include "platform/base/interaction/Interaction.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/base/interaction/MessageBox.h"
#include "platform/base/strings/CString.h"

namespace platform {

Interaction& Interaction::instance() {
    static Interaction service;
    return service;
}

void Interaction::QueueMessageBoxAnswer(int answer) {
    std::lock_guard lock(m_mutex);
    m_messageBoxAnswers.push_back(answer);
}

namespace {

// The buttons of each box type, the default choices in order.
constexpr int kButtons[][3] = {
    {IDOK, IDOK, IDOK},                  // MB_OK
    {IDOK, IDCANCEL, IDCANCEL},          // MB_OKCANCEL
    {IDABORT, IDRETRY, IDIGNORE},        // MB_ABORTRETRYIGNORE
    {IDYES, IDNO, IDCANCEL},             // MB_YESNOCANCEL
    {IDYES, IDNO, IDNO},                 // MB_YESNO
    {IDRETRY, IDCANCEL, IDCANCEL},       // MB_RETRYCANCEL
    {IDCANCEL, IDTRYAGAIN, IDCONTINUE},  // MB_CANCELTRYCONTINUE
};

constexpr std::pair<const wchar_t*, int> kButtonCaptions[] = {
    {L"OK", IDOK},       {L"Cancel", IDCANCEL},      {L"Abort", IDABORT},
    {L"Retry", IDRETRY}, {L"Ignore", IDIGNORE},      {L"Yes", IDYES},
    {L"No", IDNO},       {L"Try Again", IDTRYAGAIN}, {L"Continue", IDCONTINUE},
};

bool SameCaption(const std::wstring& a, const wchar_t* b) {
    return CString(a.c_str()).CompareNoCase(b) == 0;
}

}  // namespace

int Interaction::DefaultButton(UINT type) {
    const UINT buttons = type & MB_TYPEMASK;
    if (buttons >= std::size(kButtons)) return IDOK;
    const UINT index = (type & MB_DEFMASK) >> 8;
    return kButtons[buttons][index < 3 ? index : 0];
}

std::vector<int> Interaction::Buttons(UINT type) {
    const UINT buttons = type & MB_TYPEMASK;
    if (buttons >= std::size(kButtons)) return {IDOK};
    std::vector<int> shown;
    for (int button : kButtons[buttons])
        if (std::find(shown.begin(), shown.end(), button) == shown.end()) shown.push_back(button);
    return shown;
}

std::optional<int> Interaction::ButtonId(const std::wstring& button) {
    for (const auto& [caption, id] : kButtonCaptions)
        if (SameCaption(button, caption)) return id;
    if (button.empty() || button.size() > 5 ||
        button.find_first_not_of(L"0123456789") != std::wstring::npos)
        return std::nullopt;
    return std::stoi(button);
}

int Interaction::answerFromDialogLine(const DialogAnswer& answer, const std::wstring& text,
                                      UINT type) {
    const std::optional<int> id = ButtonId(answer.button);
    const std::vector<int> buttons = Buttons(type);
    if (!answer.controls.empty()) {
        ReportAnswerFault(L"the message box \"" + text + L"\" has no controls to set");
    } else if (!id || std::find(buttons.begin(), buttons.end(), *id) == buttons.end()) {
        ReportAnswerFault(L"the message box \"" + text + L"\" has no button [" + answer.button +
                          L"]");
    } else {
        return *id;
    }
    return DefaultButton(type);
}

int Interaction::ShowMessageBox(const std::wstring& text, const std::wstring& caption, UINT type) {
    ShownMessage shown{text, caption, type, 0};
    std::optional<int> queued;
    {
        std::lock_guard lock(m_mutex);
        if (!m_messageBoxAnswers.empty()) {
            queued = m_messageBoxAnswers.front();
            m_messageBoxAnswers.pop_front();
        }
    }
    if (queued) {
        shown.answer = *queued;
    } else if (const std::optional<DialogAnswer> answer = takeDialogAnswer()) {
        shown.answer = answerFromDialogLine(*answer, text, type);
    } else {
        shown.answer = DefaultButton(type);
    }
    std::function<void(const ShownMessage&)> observer;
    {
        std::lock_guard lock(m_mutex);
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

void Interaction::QueuePathDialogAnswer(std::wstring path) {
    QueuePathDialogAnswer(std::vector<std::wstring>{std::move(path)});
}

void Interaction::QueuePathDialogAnswer(std::vector<std::wstring> paths) {
    std::lock_guard lock(m_mutex);
    m_pathDialogAnswers.push_back(std::move(paths));
}

void Interaction::QueuePathDialogCancel() { QueuePathDialogAnswer(std::vector<std::wstring>{}); }

ShownPathDialog Interaction::ShowPathDialog(const PathDialogRequest& request,
                                            const PathChoiceCheck& acceptable) {
    ShownPathDialog shown{request, IDCANCEL, {}};
    for (;;) {
        std::optional<std::vector<std::wstring>> queued;
        {
            std::lock_guard lock(m_mutex);
            if (!m_pathDialogAnswers.empty()) {
                queued = std::move(m_pathDialogAnswers.front());
                m_pathDialogAnswers.pop_front();
            }
        }
        if (!queued) {
            const std::optional<DialogAnswer> line = takeDialogAnswer();
            if (!line) break;
            queued = pathsFromDialogLine(*line);
        }
        std::vector<std::wstring> answer = std::move(*queued);
        if (answer.empty()) break;
        // Checked outside the lock: the check may look at the disk.
        if (!acceptable || acceptable(answer)) {
            shown.result = IDOK;
            shown.chosen = std::move(answer);
            break;
        }
    }
    std::function<void(const ShownPathDialog&)> observer;
    {
        std::lock_guard lock(m_mutex);
        m_shownPathDialogs.push_back(shown);
        observer = m_pathDialogObserver;
    }
    if (observer) observer(shown);
    return shown;
}

std::vector<ShownPathDialog> Interaction::ShownPathDialogs() const {
    std::lock_guard lock(m_mutex);
    return m_shownPathDialogs;
}

void Interaction::SetPathDialogObserver(std::function<void(const ShownPathDialog&)> observer) {
    std::lock_guard lock(m_mutex);
    m_pathDialogObserver = std::move(observer);
}

std::vector<std::wstring> Interaction::pathsFromDialogLine(const DialogAnswer& answer) {
    const std::optional<int> id = ButtonId(answer.button);
    if (id != IDOK && id != IDCANCEL) {
        ReportAnswerFault(L"a file or folder dialog has no button [" + answer.button + L"]");
        return {};
    }
    std::vector<std::wstring> paths;
    for (const auto& [control, value] : answer.controls) {
        if (!SameCaption(control, L"path")) {
            ReportAnswerFault(L"a file or folder dialog has no control " + control);
            return {};
        }
        paths.push_back(value);
    }
    if (id == IDCANCEL) return {};
    if (paths.empty()) ReportAnswerFault(L"[OK] in a file or folder dialog needs a path=");
    return paths;
}

void Interaction::QueueDialogAnswer(DialogAnswer answer) {
    std::lock_guard lock(m_mutex);
    m_dialogAnswers.push_back(std::move(answer));
}

std::optional<DialogAnswer> Interaction::takeDialogAnswer() {
    std::lock_guard lock(m_mutex);
    if (m_dialogAnswers.empty()) return std::nullopt;
    DialogAnswer answer = std::move(m_dialogAnswers.front());
    m_dialogAnswers.pop_front();
    return answer;
}

std::optional<DialogAnswer> Interaction::TakeDialogAnswer(const std::wstring& dialog) {
    {
        std::lock_guard lock(m_mutex);
        m_shownDialogs.push_back(dialog);
    }
    return takeDialogAnswer();
}

std::vector<std::wstring> Interaction::ShownDialogs() const {
    std::lock_guard lock(m_mutex);
    return m_shownDialogs;
}

std::vector<DialogAnswer> Interaction::TakeUnusedDialogAnswers() {
    std::lock_guard lock(m_mutex);
    std::vector<DialogAnswer> unused(std::make_move_iterator(m_dialogAnswers.begin()),
                                     std::make_move_iterator(m_dialogAnswers.end()));
    m_dialogAnswers.clear();
    return unused;
}

void Interaction::ReportAnswerFault(std::wstring reason) {
    std::lock_guard lock(m_mutex);
    m_answerFaults.push_back(std::move(reason));
}

std::vector<std::wstring> Interaction::TakeAnswerFaults() {
    std::lock_guard lock(m_mutex);
    return std::exchange(m_answerFaults, {});
}

void Interaction::Reset() {
    std::lock_guard lock(m_mutex);
    m_dialogAnswers.clear();
    m_shownDialogs.clear();
    m_answerFaults.clear();
    m_messageBoxAnswers.clear();
    m_shown.clear();
    m_pathDialogAnswers.clear();
    m_shownPathDialogs.clear();
    m_promptAnswers.clear();
    m_shownPrompts.clear();
}

void Interaction::QueuePromptAnswer(std::wstring answer) {
    std::lock_guard lock(m_mutex);
    m_promptAnswers.push_back(std::move(answer));
}

std::optional<std::wstring> Interaction::TakePromptAnswer(const std::wstring& prompt) {
    std::lock_guard lock(m_mutex);
    m_shownPrompts.push_back(prompt);
    if (m_promptAnswers.empty()) return std::nullopt;
    std::wstring answer = std::move(m_promptAnswers.front());
    m_promptAnswers.pop_front();
    return answer;
}

std::vector<std::wstring> Interaction::ShownPrompts() const {
    std::lock_guard lock(m_mutex);
    return m_shownPrompts;
}

std::vector<std::wstring> Interaction::TakePromptAnswers() {
    std::lock_guard lock(m_mutex);
    std::vector<std::wstring> waiting(std::make_move_iterator(m_promptAnswers.begin()),
                                      std::make_move_iterator(m_promptAnswers.end()));
    m_promptAnswers.clear();
    return waiting;
}

void Interaction::ClearPromptAnswers() {
    std::lock_guard lock(m_mutex);
    m_promptAnswers.clear();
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
    return platform::Interaction::instance().ShowMessageBox(text != nullptr ? text : L"", AppName(),
                                                            type);
}

int AfxMessageBox(UINT textId, UINT type, UINT) {
    CString text;
    text.LoadString(textId);
    return AfxMessageBox(text.GetString(), type);
}

int MessageBoxW(HWND, const wchar_t* text, const wchar_t* caption, UINT type) {
    return platform::Interaction::instance().ShowMessageBox(
        text != nullptr ? text : L"", caption != nullptr ? caption : L"", type);
}
