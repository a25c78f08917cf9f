#pragma once
// The command line of a session: the input is what a user types, one entry at a time (a
// command name, a point, a number, a keyword, an empty entry for Enter). The input goes to
// the interaction service in order, which the session then owns: the command prompt
// ("Command: ") reads an entry that starts a command, the command's prompts read the
// entries after it, and what they leave comes back to the command prompt.
// Text sent with sendStringToExecute is typed after the command that sent it has ended; its
// part after the last terminator waits on the command line for the next entry.
// An empty entry at the command prompt does nothing.
// Entries that answer dialogs (see platform/base/interaction/DialogAnswerLine.h) stay in the input
// in their order: the dialog, box or file dialog a command opens takes the answer that comes next,
// and the session runs the service strictly, so a dialog with no answer there, an answer where a
// prompt waits, or one a dialog cannot use fails the session with the script line. "DBLCLICK x,y"
// at the command prompt double-clicks there (see DoubleClick.h); the host may add lines of its own
// for the command prompt.

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ed/CommandRunner.h"

namespace platform::ed {

struct SessionResult {
    bool ok = true;
    int commandsRun = 0;
    // Why the session stopped: the command that failed, or the prompt left unanswered.
    std::wstring failure;
};

// A line of the host's own, done at the command prompt instead of a command.
struct PromptLine {
    std::function<bool(const std::wstring& entry)> matches;
    // Does what the line says; the reason the session must stop, empty when none.
    std::function<std::wstring(const std::wstring& entry)> run;
};

class CommandSession {
public:
    // `line`: the entry's script line, which the session's failures name (0 for none).
    void type(std::wstring entry, bool echo = true, int line = 0);
    void addPromptLine(PromptLine line);
    // At the command prompt a dialog answer may be meant for a modeless dialog that stands
    // there: `answer` runs it and says whether it did.
    void setStandingDialogs(std::function<bool()> answer) { m_standingDialogs = std::move(answer); }

    // Runs until the input is used up; stops at the first command that is unknown, refused
    // or failed, when the input ends inside a command's prompt, and at a dialog answer
    // that is malformed or names what the dialog does not have.
    SessionResult run();

private:
    struct Entry {
        std::wstring text;
        bool echo = true;
        int line = 0;
    };

    // The input typed so far goes to the interaction service, whose prompts and dialogs
    // read it; false, with the reason, for a malformed dialog answer.
    bool queueTyped(std::wstring& failure);
    // Text sent to documents that may run now goes ahead of the input not yet read.
    void takePendingStrings();

    // The host's line the entry is, or null.
    const PromptLine* promptLine(const std::wstring& entry) const;

    std::vector<PromptLine> m_promptLines;
    std::function<bool()> m_standingDialogs;
    std::deque<Entry> m_typed;
    // Sent text after its last terminator: it stands on the command line, and the next entry
    // at the command prompt is appended to it.
    std::wstring m_standing;
};
}  // namespace platform::ed
