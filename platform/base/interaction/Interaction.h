#pragma once
// The one service through which every message box, file and folder dialog,
// other dialog and prompt reaches the user. Tests and command scripts queue
// the answers; everything shown is recorded. Without a queued answer a message
// box returns its default button and a file or folder dialog is cancelled.

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/system/Types.h"

namespace platform {

struct ShownMessage {
    std::wstring text;
    std::wstring caption;
    UINT type = 0;
    int answer = 0;
};

enum class PathDialogKind { Open, Save, Folder };

struct PathDialogRequest {
    PathDialogKind kind = PathDialogKind::Open;
    std::wstring title;
    // As the dialog was given it: descriptions and patterns separated by "|",
    // the whole ended by "||". Empty for a folder dialog.
    std::wstring filter;
    std::wstring defaultExtension;
    std::wstring initialName;
};

struct ShownPathDialog {
    PathDialogRequest request;
    int result = 0;                    // IDOK or IDCANCEL
    std::vector<std::wstring> chosen;  // empty when cancelled
};

// What a user does in the next dialog, whichever kind it is: sets controls
// (by name or id, as the dialog knows them) and presses a button (by its
// caption, e.g. "Yes", or its control id).
struct DialogAnswer {
    std::wstring button;
    std::vector<std::pair<std::wstring, std::wstring>> controls;
};

// Whether a dialog lets the user close it with these paths chosen.
using PathChoiceCheck = std::function<bool(const std::vector<std::wstring>&)>;

class Interaction {
public:
    static Interaction& instance();

    // Answers given to the next message boxes, in order.
    void QueueMessageBoxAnswer(int answer);

    int ShowMessageBox(const std::wstring& text, const std::wstring& caption, UINT type);

    // Answers given to the next file and folder dialogs, in the order they
    // appear: the chosen path (or paths), or a cancel.
    void QueuePathDialogAnswer(std::wstring path);
    void QueuePathDialogAnswer(std::vector<std::wstring> paths);
    void QueuePathDialogCancel();

    // Takes queued answers until `acceptable` accepts one (a real dialog stays
    // open on a choice it refuses); cancelled when none is left.
    ShownPathDialog ShowPathDialog(const PathDialogRequest& request,
                                   const PathChoiceCheck& acceptable);
    std::vector<ShownPathDialog> ShownPathDialogs() const;
    void SetPathDialogObserver(std::function<void(const ShownPathDialog&)> observer);

    std::vector<ShownMessage> ShownMessages() const;
    void ClearShownMessages();
    // Called with every message shown (the host echoes them to its log).
    void SetMessageObserver(std::function<void(const ShownMessage&)> observer);
    // Answers typed at the next editor prompts, in order, as a user types them.
    void QueuePromptAnswer(std::wstring answer);
    // Records the prompt and takes the next answer; none when nothing is queued.
    std::optional<std::wstring> TakePromptAnswer(const std::wstring& prompt);
    std::vector<std::wstring> ShownPrompts() const;
    // Hands over every answer still waiting, in order, and shows no prompt: the command
    // session takes back what the prompts left, to queue it again or drop it.
    std::vector<std::wstring> TakePromptAnswers();
    // Drops every answer still waiting.
    void ClearPromptAnswers();

    // Answers for the next dialogs of any kind, in the order the dialogs appear.
    // Message boxes and file and folder dialogs take them after their own queues run
    // out; a file or folder dialog reads each chosen path from a control "path".
    void QueueDialogAnswer(DialogAnswer answer);
    // For a dialog of its own: takes the next answer and records the dialog's id.
    std::optional<DialogAnswer> TakeDialogAnswer(const std::wstring& dialog);
    std::vector<std::wstring> ShownDialogs() const;
    // Answers no dialog took; they are dropped.
    std::vector<DialogAnswer> TakeUnusedDialogAnswers();
    // A dialog that cannot do what its answer says (no such button or control)
    // tells why here and goes on as if nobody answered; a script run fails on it.
    void ReportAnswerFault(std::wstring reason);
    std::vector<std::wstring> TakeAnswerFaults();

    // Forgets queued answers and what was shown.
    void Reset();

    // The button a box of this type answers when nobody chooses.
    static int DefaultButton(UINT type);
    // The buttons a box of this type shows.
    static std::vector<int> Buttons(UINT type);
    // The result of a button named by its caption ("OK", "Cancel", "Abort", "Retry",
    // "Ignore", "Yes", "No", "Try Again", "Continue"; any case) or by its number.
    static std::optional<int> ButtonId(const std::wstring& button);

private:
    std::optional<DialogAnswer> takeDialogAnswer();
    int answerFromDialogLine(const DialogAnswer& answer, const std::wstring& text, UINT type);
    // The paths a script answer chooses; empty for a cancel.
    std::vector<std::wstring> pathsFromDialogLine(const DialogAnswer& answer);

    mutable std::mutex m_mutex;
    std::deque<int> m_messageBoxAnswers;
    std::vector<ShownMessage> m_shown;
    std::function<void(const ShownMessage&)> m_observer;
    // An empty answer is a cancel.
    std::deque<std::vector<std::wstring>> m_pathDialogAnswers;
    std::vector<ShownPathDialog> m_shownPathDialogs;
    std::function<void(const ShownPathDialog&)> m_pathDialogObserver;
    std::deque<std::wstring> m_promptAnswers;
    std::vector<std::wstring> m_shownPrompts;
    std::deque<DialogAnswer> m_dialogAnswers;
    std::vector<std::wstring> m_shownDialogs;
    std::vector<std::wstring> m_answerFaults;
};

}  // namespace platform
