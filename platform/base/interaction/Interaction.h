#pragma once
// The one service through which every message box, file and folder dialog,
// other dialog and prompt reaches the user. Tests and command scripts queue
// the answers; everything shown is recorded. Without a queued answer a message
// box returns its default button and a file or folder dialog is cancelled, unless the
// service is strict (a script session), where that is a fault.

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
    // The buttons the application relabels as the box shows: result and caption worn.
    std::vector<std::pair<int, std::wstring>> relabelled;
};

// A palette as the frame shows it: its name and its list's rows, as ListRowText reads
// them, each after the name of its row's icon when that is one of the system's.
struct ShownPalette {
    std::wstring name;
    std::vector<std::wstring> rows;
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
    using Controls = std::vector<std::pair<std::wstring, std::wstring>>;
    DialogAnswer(std::wstring button = {}, Controls controls = {}, std::wstring dialog = {})
        : button(std::move(button)), controls(std::move(controls)), dialog(std::move(dialog)) {}

    std::wstring button;
    Controls controls;
    // The dialog the answer is meant for (its name or id); any dialog when empty.
    std::wstring dialog;
};

// One entry of the input, in the order a user gives it: typed at a prompt or answering a
// dialog; with its script line (0 when a program queued it) and whether the command line
// shows it.
struct QueuedInput {
    std::wstring typed;
    std::optional<DialogAnswer> answer;
    int line = 0;
    bool echo = true;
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

    // A palette the frame shows, recorded and told to the palette observer (the host prints
    // its rows).
    void ShowPalette(const ShownPalette& shown);
    std::vector<ShownPalette> ShownPalettes() const;
    void SetPaletteObserver(std::function<void(const ShownPalette&)> observer);

    // The input, one queue in the order it is given: prompts take the typed entries and
    // dialogs, boxes and file dialogs the answers (after the boxes' and file dialogs' own
    // queues run out).
    void QueueInput(QueuedInput input);
    // Typed at the next editor prompts, in order, as a user types them.
    void QueuePromptAnswer(std::wstring answer);
    // Answers for the next dialogs of any kind, in the order the dialogs appear; a file or
    // folder dialog reads each chosen path from a control "path".
    void QueueDialogAnswer(DialogAnswer answer);

    // Records the prompt and takes the next typed entry; none when nothing is queued or
    // (strictly) when a dialog answer comes first, which is a fault. With `echo` the echo
    // observer hears the prompt and the answer.
    std::optional<QueuedInput> TakePromptInput(const std::wstring& prompt, bool echo = true);
    std::optional<std::wstring> TakePromptAnswer(const std::wstring& prompt);
    std::vector<std::wstring> ShownPrompts() const;
    // Prompts that found no typed entry waiting, since the start.
    size_t UnansweredPrompts() const;
    // Whether the next entry is typed (strictly) or any typed entry waits (leniently).
    bool TypedInputWaits() const;
    bool InputWaits() const;
    // Hands over the whole input still waiting, in order, and shows no prompt: the command
    // session takes back what the prompts left, to queue it again or drop it.
    std::vector<QueuedInput> TakeWaitingInput();
    // The typed entries still waiting; the dialog answers among them are dropped.
    std::vector<std::wstring> TakePromptAnswers();
    // Drops the whole input still waiting.
    void ClearPromptAnswers();

    // For a dialog of its own: takes the next answer and records the dialog's name. An
    // answer meant for another dialog is a fault and none.
    std::optional<DialogAnswer> TakeDialogAnswer(const std::wstring& dialog);
    // The answer a dialog would take next, left in place; none when the next entry (or,
    // leniently, every entry) is typed.
    std::optional<DialogAnswer> NextDialogAnswer() const;
    std::vector<std::wstring> ShownDialogs() const;
    // Answers no dialog took; they are dropped.
    std::vector<DialogAnswer> TakeUnusedDialogAnswers();
    // A dialog that cannot do what its answer says (no such button or control) tells
    // why here and goes on as if nobody answered; a script run fails on it. The reason
    // is told with the script line of the input last taken. Strictly the first fault stops
    // the input: what waits is dropped, nothing more is taken and later faults are not
    // told, until the faults are taken.
    void ReportAnswerFault(std::wstring reason);
    std::vector<std::wstring> TakeAnswerFaults();
    // Whether a fault has stopped the input.
    bool Stopped() const;

    // Strictly (a script session) the input is taken only in its order and a dialog, box
    // or file dialog with no answer is a fault; leniently (programs and tests) prompts and
    // dialogs each take the next entry of their kind, and a dialog with no answer takes
    // its default button or is cancelled.
    void SetStrict(bool strict);
    bool Strict() const;
    // Called as each message box or file or folder dialog appears, before it is answered
    // (the window layer takes their pictures there).
    struct ShowingHooks {
        std::function<void(const ShownMessage&)> messageBox;
        std::function<void(const PathDialogRequest&)> pathDialog;
    };
    void SetShowingHooks(ShowingHooks hooks);
    // Called with a line for every prompt and its answer, every dialog, box and file
    // dialog and the answer it took (the host's --echo).
    void SetEchoObserver(std::function<void(const std::wstring&)> observer);
    // Whether an echo observer hears the input as it is taken.
    bool Echoes() const;
    // The answer as a script line writes it.
    static std::wstring AnswerText(const DialogAnswer& answer);

    // Forgets queued answers and what was shown.
    void Reset();

    // The button a box of this type answers when nobody chooses.
    static int DefaultButton(UINT type);
    // The button that goes back from a box of this type: Cancel, else No, else Abort, else
    // its only one; what a box answers once the input has stopped.
    static int BackingOutButton(UINT type);
    // The buttons a box of this type shows.
    static std::vector<int> Buttons(UINT type);
    // The result of a button named by its caption ("OK", "Cancel", "Abort", "Retry",
    // "Ignore", "Yes", "No", "Try Again", "Continue"; any case) or by its number.
    static std::optional<int> ButtonId(const std::wstring& button);
    // The caption of a box's button by its result ("Yes" for IDYES); its number when none.
    static std::wstring ButtonName(int button);

private:
    // Takes the next entry `wanted` accepts, as the mode allows; sets the current line.
    std::optional<QueuedInput> takeInput(bool (*wanted)(const QueuedInput&));
    std::optional<DialogAnswer> takeDialogAnswer(const std::wstring& dialog);
    void echo(const std::wstring& line);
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
    std::vector<ShownPalette> m_shownPalettes;
    std::function<void(const ShownPalette&)> m_paletteObserver;
    std::deque<QueuedInput> m_input;
    std::vector<std::wstring> m_shownPrompts;
    size_t m_unansweredPrompts = 0;
    std::vector<std::wstring> m_shownDialogs;
    std::vector<std::wstring> m_answerFaults;
    int m_line = 0;
    bool m_strict = false;
    bool m_stopped = false;
    std::function<void(const std::wstring&)> m_echo;
    ShowingHooks m_showing;
};

}  // namespace platform
