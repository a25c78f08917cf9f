#pragma once
// The command line of a session: the input is what a user types, one entry at a time (a
// command name, a point, a number, a keyword, an empty entry for Enter). The input goes to
// the interaction service in order, which the session then owns: the command prompt
// ("Command: ") reads an entry that starts a command, the command's prompts read the
// entries after it, and what they leave comes back to the command prompt.
// Text sent with sendStringToExecute is typed after the command that sent it has ended.
// An empty entry at the command prompt does nothing.
// Entries that answer dialogs (see DialogAnswerLine.h) go to the interaction service's
// dialog answers, in order; one a dialog cannot use, or one no dialog takes, fails the
// session. "DBLCLICK x,y" at the command prompt double-clicks there (see DoubleClick.h);
// the host may add lines of its own for the command prompt.

#include <deque>
#include <functional>
#include <string>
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
    void type(std::wstring entry, bool echo = true);
    void addPromptLine(PromptLine line);

    // Runs until the input is used up; stops at the first command that is unknown, refused
    // or failed, when the input ends inside a command's prompt, and at a dialog answer
    // that is malformed or names what the dialog does not have.
    SessionResult run();

private:
    struct Entry {
        std::wstring text;
        bool echo = true;
    };

    // The input typed so far goes to the interaction service, whose prompts read it.
    void queue(std::deque<Entry> entries);
    // The typed entries that answer dialogs go to the service's dialog answers; false,
    // with the reason, for a malformed one.
    bool queueDialogAnswers(std::wstring& failure);
    // The next entry at the command prompt.
    Entry next();
    // What the last command's prompts read: the entries they took are gone.
    void consumed(size_t prompts);
    // Text sent to documents that may run now goes ahead of the input not yet read.
    void takePendingStrings();

    // The host's line the entry is, or null.
    const PromptLine* promptLine(const std::wstring& entry) const;

    std::vector<PromptLine> m_promptLines;
    std::deque<Entry> m_typed;
    // The entries the service holds, in its order: their echo flags and how many there are.
    std::deque<bool> m_queuedEcho;
};
}  // namespace platform::ed
