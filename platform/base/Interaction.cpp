/*
 * Answers message boxes, path dialogs and prompts from queues and records what was shown. The
 * message box functions at the end forward to the one Interaction instance, which takes the oldest
 * queued answer; an empty queue gives a default button, a cancelled path dialog or no prompt
 * answer. One mutex guards the queues, records and observers. It is not recursive, so observers
 * and the path check run after it is released.
 */
#include "platform/base/Interaction.h"

#include <iterator>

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

// Two fields of `type` pick a table cell: the button set is the row, the default button the
// column. MB_YESNO | MB_DEFBUTTON2 is 0x104, so row 4, column 1 gives IDNO. Sets with fewer than
// three buttons repeat their last one, and the rows must stay in the order of the MB_ values 0 to
// 6.
int Interaction::DefaultButton(UINT type) {
    static constexpr int kButtons[][3] = {
        {IDOK, IDOK, IDOK},                  // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},          // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},        // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},             // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},                 // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL},       // MB_RETRYCANCEL
        {IDCANCEL, IDTRYAGAIN, IDCONTINUE},  // MB_CANCELTRYCONTINUE
    };
    const UINT buttons = type & MB_TYPEMASK;
    // An unknown button set answers IDOK instead of reading past the table.
    if (buttons >= std::size(kButtons)) return IDOK;
    const UINT index = (type & MB_DEFMASK) >> 8;
    // A fourth default button has no column here and falls back to the first.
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
        // Copied under the lock so that the call below can run without it; the observer may then
        // use this service itself.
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

// Takes queued answers until one passes the check: with {a} and {b} waiting and a check that
// refuses a, both are used up and b is chosen. An empty answer, as QueuePathDialogCancel queues,
// or an empty queue ends the loop with IDCANCEL and nothing chosen. In each case the dialog is
// recorded once.
ShownPathDialog Interaction::ShowPathDialog(const PathDialogRequest& request,
                                            const PathChoiceCheck& acceptable) {
    ShownPathDialog shown{request, IDCANCEL, {}};
    for (;;) {
        std::vector<std::wstring> answer;
        {
            std::lock_guard lock(m_mutex);
            if (m_pathDialogAnswers.empty()) break;
            answer = std::move(m_pathDialogAnswers.front());
            m_pathDialogAnswers.pop_front();
        }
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

// Both observers stay set; only queues and records are emptied.
void Interaction::Reset() {
    std::lock_guard lock(m_mutex);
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

// The prompt is recorded even when no answer waits. nullopt tells that case apart from a queued
// empty string.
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
    // Moving the strings out leaves their elements in the deque, so they are removed here.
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

// The pointer must not be kept across a call of AfxSetAppName, which may move the text.
const wchar_t* AfxGetAppName() { return AppName().c_str(); }
void AfxSetAppName(const wchar_t* name) { AppName() = name != nullptr ? name : L""; }

// A null text becomes an empty one, since a std::wstring cannot be built from a null pointer.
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
