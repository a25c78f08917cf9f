/*
 * Answers message boxes, path dialogs, named dialogs and command prompts from queued input and
 * records what was shown. Typed lines and dialog answers share one ordered queue; message box ids
 * and path choices have their own queues, which are read first. Lenient mode passes over entries
 * of the other kind, while strict mode takes only the front one and stops at the first fault. One
 * mutex guards the state; hooks and observers are copied under it and called after its release, so
 * they can call back into the service.
 */
#include "platform/base/interaction/Interaction.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/base/interaction/BoxRelabelling.h"
#include "platform/base/interaction/FieldAnswer.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/strings/CString.h"

namespace platform {

// The one service is built on first use, so the dialogs and whoever queues their answers share the
// same state.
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

// Read in both directions: ButtonId finds the id for a caption, ButtonName the caption for an id.
constexpr std::pair<const wchar_t*, int> kButtonCaptions[] = {
    {L"OK", IDOK},       {L"Cancel", IDCANCEL},      {L"Abort", IDABORT},
    {L"Retry", IDRETRY}, {L"Ignore", IDIGNORE},      {L"Yes", IDYES},
    {L"No", IDNO},       {L"Try Again", IDTRYAGAIN}, {L"Continue", IDCONTINUE},
};

bool SameCaption(const std::wstring& a, const wchar_t* b) {
    return CString(a.c_str()).CompareNoCase(b) == 0;
}

// The button as an answer names it: "[Yes]", or "[7]" for one without a caption.
std::wstring ButtonCaption(int id) { return L"[" + Interaction::ButtonName(id) + L"]"; }

// A prompt as the command line shows it, without the new lines it starts with.
std::wstring SeenPrompt(const std::wstring& prompt) {
    // A prompt of new lines alone, or an empty one, gives npos; the minimum turns that into the
    // size, because substr throws for a start beyond the end.
    return prompt.substr(std::min(prompt.find_first_not_of(L'\n'), prompt.size()));
}

bool IsTyped(const QueuedInput& input) { return !input.answer; }
bool IsAnswer(const QueuedInput& input) { return input.answer.has_value(); }

// The next entry `wanted` accepts: strictly only the first one, leniently any.
template <class Queue>
auto FindNext(Queue& input, bool strict, bool (*wanted)(const QueuedInput&)) {
    // With a typed line in front of a dialog answer, a strict search for an answer finds nothing,
    // while a lenient one finds the second entry.
    if (strict) return input.empty() || !wanted(input.front()) ? input.end() : input.begin();
    return std::find_if(input.begin(), input.end(), wanted);
}

// The answer's value as a script line writes it: quoted when it holds a space or quote.
std::wstring Quoted(const std::wstring& value) {
    // An empty value is quoted too, so that it stays visible. Inner quotes are doubled: say "hi"
    // becomes "say ""hi""".
    if (!value.empty() && value.find_first_of(L" \t\"") == std::wstring::npos) return value;
    std::wstring quoted = L"\"";
    for (const wchar_t ch : value)
        quoted += ch == L'"' ? std::wstring(L"\"\"") : std::wstring(1, ch);
    return quoted + L'"';
}

}  // namespace

// For MB_YESNO with MB_DEFBUTTON2 the row is Yes, No, No and the index 1, which gives IDNO. An
// unknown box type counts as a plain OK box, and a fourth default button falls back to the first.
int Interaction::DefaultButton(UINT type) {
    const UINT buttons = type & MB_TYPEMASK;
    if (buttons >= std::size(kButtons)) return IDOK;
    const UINT index = (type & MB_DEFMASK) >> 8;
    return kButtons[buttons][index < 3 ? index : 0];
}

// The choice that changes least: Cancel if the box has it, then No, then Abort. An OK box has none
// of these and gives its first button; Buttons returns at least one, so front() is valid.
int Interaction::BackingOutButton(UINT type) {
    const std::vector<int> buttons = Buttons(type);
    for (const int backing : {IDCANCEL, IDNO, IDABORT})
        if (std::find(buttons.begin(), buttons.end(), backing) != buttons.end()) return backing;
    return buttons.front();
}

// The table fills short rows by repeating a button, so repeats are dropped here: MB_YESNO gives
// Yes and No.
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
    // Up to five digits are taken as a button id, which keeps std::stoi within the range of int.
    // Whether the box has that button is for the caller to check.
    if (button.empty() || button.size() > 5 ||
        button.find_first_not_of(L"0123456789") != std::wstring::npos)
        return std::nullopt;
    return std::stoi(button);
}

// A line that sets controls or names a button the box lacks is reported, and the box then closes
// with its default button.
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

// Answers are tried in a fixed order: a queued button id, then a dialog line, then the backing-out
// button if the service has stopped, and last the default button. The result is echoed and
// recorded before the observer hears of it.
int Interaction::ShowMessageBox(const std::wstring& text, const std::wstring& caption, UINT type) {
    const RelabelledButtons relabelled = RelabelBox(text, caption, type);
    ShownMessage shown{text, caption, type, 0, relabelled};
    std::optional<int> queued;
    std::function<void(const ShownMessage&)> showing;
    {
        std::lock_guard lock(m_mutex);
        showing = m_showing.messageBox;
    }
    // Called before the queues are read, so an answer that the hook queues can still serve this
    // box.
    if (showing) showing(shown);
    {
        std::lock_guard lock(m_mutex);
        if (!m_messageBoxAnswers.empty()) {
            queued = m_messageBoxAnswers.front();
            m_messageBoxAnswers.pop_front();
        }
    }
    if (queued) {
        // A queued id is taken as it is, without a check that the box has such a button.
        shown.answer = *queued;
    } else if (const std::optional<DialogAnswer> answer = takeDialogAnswer(caption)) {
        const auto named = std::find_if(relabelled.begin(), relabelled.end(), [&](const auto& b) {
            return SameCaption(answer->button, b.second.c_str());
        });
        // A relabelled button answers to its new label here; its usual caption or id still works
        // through answerFromDialogLine, which also reports any controls.
        shown.answer = named != relabelled.end() && answer->controls.empty()
                           ? named->first
                           : answerFromDialogLine(*answer, text, type);
    } else if (Stopped()) {
        // Also reached when takeDialogAnswer has just stopped the service over an answer meant for
        // another dialog, so the box is backed out of rather than accepted by default.
        shown.answer = BackingOutButton(type);
    } else {
        if (Strict()) ReportAnswerFault(L"the message box \"" + text + L"\" was not answered");
        shown.answer = DefaultButton(type);
    }
    std::wstring pressed = ButtonCaption(shown.answer);
    for (const auto& [button, label] : relabelled)
        if (button == shown.answer) pressed = L"[" + label + L"]";
    echo(L"[" + caption + L"] " + text + L": " + pressed);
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

// The palette is recorded first, so the observer already finds it in ShownPalettes.
void Interaction::ShowPalette(const ShownPalette& shown) {
    std::function<void(const ShownPalette&)> observer;
    {
        std::lock_guard lock(m_mutex);
        m_shownPalettes.push_back(shown);
        observer = m_paletteObserver;
    }
    if (observer) observer(shown);
}

std::vector<ShownPalette> Interaction::ShownPalettes() const {
    std::lock_guard lock(m_mutex);
    return m_shownPalettes;
}

void Interaction::SetPaletteObserver(std::function<void(const ShownPalette&)> observer) {
    std::lock_guard lock(m_mutex);
    m_paletteObserver = std::move(observer);
}

void Interaction::QueuePathDialogAnswer(std::wstring path) {
    QueuePathDialogAnswer(std::vector<std::wstring>{std::move(path)});
}

void Interaction::QueuePathDialogAnswer(std::vector<std::wstring> paths) {
    std::lock_guard lock(m_mutex);
    m_pathDialogAnswers.push_back(std::move(paths));
}

// An empty list stands for Cancel, which ShowPathDialog tells apart from a list holding one empty
// path.
void Interaction::QueuePathDialogCancel() { QueuePathDialogAnswer(std::vector<std::wstring>{}); }

// Tries one answer after another until one is accepted, one cancels or none is left. Path choices
// queued directly go before dialog lines, and no answer at all means Cancel.
ShownPathDialog Interaction::ShowPathDialog(const PathDialogRequest& request,
                                            const PathChoiceCheck& acceptable) {
    ShownPathDialog shown{request, IDCANCEL, {}};
    std::function<void(const PathDialogRequest&)> showing;
    {
        std::lock_guard lock(m_mutex);
        showing = m_showing.pathDialog;
    }
    if (showing) showing(request);
    for (bool first = true;; first = false) {
        std::optional<std::vector<std::wstring>> queued;
        {
            std::lock_guard lock(m_mutex);
            if (!m_pathDialogAnswers.empty()) {
                queued = std::move(m_pathDialogAnswers.front());
                m_pathDialogAnswers.pop_front();
            }
        }
        if (!queued) {
            const std::optional<DialogAnswer> line = takeDialogAnswer(request.title);
            if (!line) {
                // If a misdirected answer has already stopped the service, ReportAnswerFault drops
                // this second report.
                if (first && Strict())
                    ReportAnswerFault(L"the file dialog \"" + request.title +
                                      L"\" was not answered");
                break;
            }
            queued = pathsFromDialogLine(*line);
        }
        std::vector<std::wstring> answer = std::move(*queued);
        // Either a queued Cancel or a dialog line that could not be used; pathsFromDialogLine has
        // reported the latter.
        if (answer.empty()) break;
        // Checked outside the lock: the check may look at the disk.
        if (!acceptable || acceptable(answer)) {
            shown.result = IDOK;
            shown.chosen = std::move(answer);
            break;
        }
        // In lenient mode the refused answer is spent and the next one is tried. Strict mode
        // reports it and cancels the dialog.
        if (Strict()) {
            ReportAnswerFault(L"the file dialog \"" + request.title + L"\" refuses " +
                              answer.front());
            break;
        }
    }
    DialogAnswer taken{shown.result == IDOK ? L"OK" : L"Cancel", {}};
    for (const std::wstring& path : shown.chosen) taken.controls.emplace_back(L"path", path);
    echo(L"file dialog \"" + request.title + L"\": " + AnswerText(taken));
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

std::wstring Interaction::ButtonName(int id) {
    for (const auto& [caption, button] : kButtonCaptions)
        if (button == id) return caption;
    return std::to_wstring(id);
}

void Interaction::SetShowingHooks(ShowingHooks hooks) {
    std::lock_guard lock(m_mutex);
    m_showing = std::move(hooks);
}

void Interaction::SetPathDialogObserver(std::function<void(const ShownPathDialog&)> observer) {
    std::lock_guard lock(m_mutex);
    m_pathDialogObserver = std::move(observer);
}

std::vector<std::wstring> Interaction::pathsFromDialogLine(const DialogAnswer& answer) {
    FieldAnswer read = ReadFieldAnswer(answer, L"path");
    // Without this, OK with no path would return an empty list and pass silently for Cancel.
    if (read.refusal.empty() && read.ok && read.values.empty())
        read.refusal = L"[OK] needs a path=";
    if (!read.refusal.empty()) {
        ReportAnswerFault(L"a file or folder dialog: " + read.refusal);
        return {};
    }
    return read.ok ? read.values : std::vector<std::wstring>{};
}

void Interaction::QueueInput(QueuedInput input) {
    std::lock_guard lock(m_mutex);
    // After a stop new input is dropped, until TakeAnswerFaults or Reset lifts the stop.
    if (m_stopped) return;
    m_input.push_back(std::move(input));
}

void Interaction::QueueDialogAnswer(DialogAnswer answer) {
    QueueInput({{}, std::move(answer), 0, true});
}

void Interaction::QueuePromptAnswer(std::wstring answer) {
    QueueInput({std::move(answer), std::nullopt, 0, true});
}

std::optional<QueuedInput> Interaction::takeInput(bool (*wanted)(const QueuedInput&)) {
    std::lock_guard lock(m_mutex);
    const auto found = FindNext(m_input, m_strict, wanted);
    if (found == m_input.end()) return std::nullopt;
    QueuedInput input = std::move(*found);
    m_input.erase(found);
    // Kept until other input is taken, so that a fault found later can name the script line it
    // came from.
    m_line = input.line;
    return input;
}

// An answer that names another dialog is used up all the same: it is reported, and the caller gets
// nothing. An answer that names no dialog fits whichever is shown.
std::optional<DialogAnswer> Interaction::takeDialogAnswer(const std::wstring& dialog) {
    std::optional<QueuedInput> input = takeInput(&IsAnswer);
    if (!input) return std::nullopt;
    const std::wstring& meant = input->answer->dialog;
    if (!meant.empty() && !SameCaption(meant, dialog.c_str())) {
        ReportAnswerFault(L"the answer " + AnswerText(*input->answer) + L" is for the dialog " +
                          meant + L", but " + dialog + L" is shown");
        return std::nullopt;
    }
    return std::move(input->answer);
}

// With no answer the echo says Cancel, though the caller receives nullopt and closes the dialog
// itself.
std::optional<DialogAnswer> Interaction::TakeDialogAnswer(const std::wstring& dialog) {
    {
        std::lock_guard lock(m_mutex);
        m_shownDialogs.push_back(dialog);
    }
    std::optional<DialogAnswer> answer = takeDialogAnswer(dialog);
    if (!answer && Strict()) ReportAnswerFault(L"the dialog " + dialog + L" was not answered");
    echo(L"dialog " + dialog + L": " + (answer ? AnswerText(*answer) : L"[Cancel]"));
    return answer;
}

// Looks without taking. In strict mode an answer behind a typed line does not show here until that
// line is taken.
std::optional<DialogAnswer> Interaction::NextDialogAnswer() const {
    std::lock_guard lock(m_mutex);
    const auto found = FindNext(m_input, m_strict, &IsAnswer);
    if (found == m_input.end()) return std::nullopt;
    return found->answer;
}

std::vector<std::wstring> Interaction::ShownDialogs() const {
    std::lock_guard lock(m_mutex);
    return m_shownDialogs;
}

// Takes the dialog answers out of the shared queue and leaves the typed lines in their order.
std::vector<DialogAnswer> Interaction::TakeUnusedDialogAnswers() {
    std::lock_guard lock(m_mutex);
    std::vector<DialogAnswer> unused;
    for (auto it = m_input.begin(); it != m_input.end();) {
        if (!it->answer) {
            ++it;
            continue;
        }
        unused.push_back(std::move(*it->answer));
        it = m_input.erase(it);
    }
    return unused;
}

void Interaction::ReportAnswerFault(std::wstring reason) {
    std::lock_guard lock(m_mutex);
    // Once stopped, later faults are dropped, so the fault that caused the stop remains the last
    // in the list.
    if (m_stopped) return;
    if (m_line > 0) reason = L"script line " + std::to_wstring(m_line) + L": " + reason;
    m_answerFaults.push_back(std::move(reason));
    // A user stops at the first answer that went wrong: nothing after it is given.
    if (m_strict) {
        m_stopped = true;
        m_input.clear();
    }
}

// Collecting the faults also lifts the stop, but the input thrown away at the stop does not come
// back.
std::vector<std::wstring> Interaction::TakeAnswerFaults() {
    std::lock_guard lock(m_mutex);
    m_stopped = false;
    return std::exchange(m_answerFaults, {});
}

bool Interaction::Stopped() const {
    std::lock_guard lock(m_mutex);
    return m_stopped;
}

void Interaction::SetStrict(bool strict) {
    std::lock_guard lock(m_mutex);
    m_strict = strict;
}

bool Interaction::Strict() const {
    std::lock_guard lock(m_mutex);
    return m_strict;
}

void Interaction::SetEchoObserver(std::function<void(const std::wstring&)> observer) {
    std::lock_guard lock(m_mutex);
    m_echo = std::move(observer);
}

bool Interaction::Echoes() const {
    std::lock_guard lock(m_mutex);
    return static_cast<bool>(m_echo);
}

void Interaction::echo(const std::wstring& line) {
    std::function<void(const std::wstring&)> observer;
    {
        std::lock_guard lock(m_mutex);
        observer = m_echo;
    }
    if (observer) observer(line);
}

// OK for the dialog Open with the path C:\my file is written [OK@Open] path="C:\my file".
std::wstring Interaction::AnswerText(const DialogAnswer& answer) {
    std::wstring text =
        L"[" + answer.button + (answer.dialog.empty() ? L"" : L"@" + answer.dialog) + L"]";
    for (const auto& [control, value] : answer.controls) {
        // A grid row is written "grid:row", its caption quoted on its own.
        const size_t colon = control.find(L':');
        // Only the part after the colon is quoted, so grid:first row becomes grid:"first row".
        const std::wstring name =
            colon == std::wstring::npos
                ? Quoted(control)
                : control.substr(0, colon + 1) + Quoted(control.substr(colon + 1));
        text += L" " + name + L"=" + Quoted(value);
    }
    return text;
}

// Clears queues, records and the stop, but keeps strict mode, hooks and observers as they were
// set.
void Interaction::Reset() {
    std::lock_guard lock(m_mutex);
    m_shownDialogs.clear();
    m_answerFaults.clear();
    m_messageBoxAnswers.clear();
    m_shown.clear();
    m_pathDialogAnswers.clear();
    m_shownPathDialogs.clear();
    m_shownPalettes.clear();
    m_input.clear();
    m_shownPrompts.clear();
    m_unansweredPrompts = 0;
    m_line = 0;
    m_stopped = false;
}

// Takes the next typed line for a prompt. Without one the prompt is counted as unanswered, and
// lenient mode leaves waiting dialog answers in the queue.
std::optional<QueuedInput> Interaction::TakePromptInput(const std::wstring& prompt, bool echoed) {
    {
        std::lock_guard lock(m_mutex);
        m_shownPrompts.push_back(prompt);
    }
    std::optional<QueuedInput> input = takeInput(&IsTyped);
    if (!input) {
        {
            std::lock_guard lock(m_mutex);
            ++m_unansweredPrompts;
        }
        std::optional<QueuedInput> misplaced;
        // In strict mode a dialog answer at the front is taken out here, so that the fault carries
        // its line number. An empty queue causes no fault.
        if (Strict()) misplaced = takeInput(&IsAnswer);
        if (misplaced)
            ReportAnswerFault(AnswerText(*misplaced->answer) +
                              L" answers no dialog: the prompt \"" + SeenPrompt(prompt) +
                              L"\" waits for input");
    }
    if (echoed && input) echo(SeenPrompt(prompt) + input->typed);
    return input;
}

std::optional<std::wstring> Interaction::TakePromptAnswer(const std::wstring& prompt) {
    std::optional<QueuedInput> input = TakePromptInput(prompt);
    if (!input) return std::nullopt;
    return std::move(input->typed);
}

std::vector<std::wstring> Interaction::ShownPrompts() const {
    std::lock_guard lock(m_mutex);
    return m_shownPrompts;
}

size_t Interaction::UnansweredPrompts() const {
    std::lock_guard lock(m_mutex);
    return m_unansweredPrompts;
}

// Tells whether a prompt shown now would get a line, by the same strict or lenient search that
// takes it.
bool Interaction::TypedInputWaits() const {
    std::lock_guard lock(m_mutex);
    return FindNext(m_input, m_strict, &IsTyped) != m_input.end();
}

bool Interaction::InputWaits() const {
    std::lock_guard lock(m_mutex);
    return !m_input.empty();
}

std::vector<QueuedInput> Interaction::TakeWaitingInput() {
    std::lock_guard lock(m_mutex);
    std::vector<QueuedInput> waiting(std::make_move_iterator(m_input.begin()),
                                     std::make_move_iterator(m_input.end()));
    m_input.clear();
    return waiting;
}

// The whole shared queue is emptied, so dialog answers waiting in it are discarded along with the
// typed lines returned.
std::vector<std::wstring> Interaction::TakePromptAnswers() {
    std::vector<std::wstring> typed;
    for (QueuedInput& input : TakeWaitingInput())
        if (!input.answer) typed.push_back(std::move(input.typed));
    return typed;
}

void Interaction::ClearPromptAnswers() {
    std::lock_guard lock(m_mutex);
    // Dialog answers wait in this queue too and are cleared with the typed lines.
    m_input.clear();
}

}  // namespace platform

namespace {

// Built on first use, so it is ready even for calls made while other files' statics are being set
// up.
std::wstring& AppName() {
    static std::wstring name = L"Kest";
    return name;
}

}  // namespace

// The pointer refers to the stored name and may dangle after the next AfxSetAppName.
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

// The owner window is ignored. Null texts become empty ones, since a std::wstring cannot be built
// from null.
int MessageBoxW(HWND, const wchar_t* text, const wchar_t* caption, UINT type) {
    return platform::Interaction::instance().ShowMessageBox(
        text != nullptr ? text : L"", caption != nullptr ? caption : L"", type);
}
