#pragma once
// Running a command by the name typed at the command line: a local name, or "_" and a
// global name (a leading "." asks for the same command and is passed over, as does a
// leading "'" at the command prompt). A name without "_" that is no local name is taken
// as a global one, as the host does for the commands of applications. The command
// runs in the current document, locked as its flags ask (write unless it asks for a read
// or exclusive lock, none for session commands and NOINTERNALLOCK), with its changes
// grouped for undo unless it is flagged NO_UNDO_MARKER. The editor reactors hear it start
// and end, fail or be cancelled; an unknown name is reported to them and on the command
// line.

#include <functional>
#include <string>

class AcEdCommand;

namespace platform::ed {

// The command a typed name stands for, or null.
AcEdCommand* lookupTypedCommand(std::wstring name);

enum class CommandOutcome { kEnded, kCancelled, kFailed, kUnknown, kRefused };

struct CommandRun {
    CommandOutcome outcome = CommandOutcome::kUnknown;
    std::wstring globalName;
};

// `wasCancelled`, asked when the command's function returns, tells whether the user
// cancelled it (the session knows when a prompt found no answer).
CommandRun runCommand(const std::wstring& typed,
                      const std::function<bool()>& wasCancelled = nullptr);

// An answer to a prompt of a running command that is "'" and a command's name: a command
// flagged ACRX_CMD_TRANSPARENT runs there and then, inside the other (it leaves the
// pickfirst selection alone); another is refused with the editor's message. False, with
// nothing done, for any other answer, which the prompt takes as its own.
bool runTransparently(const std::wstring& answer);

}  // namespace platform::ed
