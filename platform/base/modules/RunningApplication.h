#pragma once
// Whose code runs now: the module handling a message, or the module whose command runs. A
// module must not be taken out of the process while its command is on the stack, so work
// such as that unload waits for the outermost command to end.

#include <functional>
#include <string>

namespace platform {

// The file of the running application; empty when no module's code runs.
const std::wstring& RunningApplication();

// Makes `file` the running application until the scope ends; scopes nest.
class RunningApplicationScope {
public:
    explicit RunningApplicationScope(std::wstring file);
    ~RunningApplicationScope();
    RunningApplicationScope(const RunningApplicationScope&) = delete;
    RunningApplicationScope& operator=(const RunningApplicationScope&) = delete;

private:
    std::wstring m_previous;
};

// Brackets a command; the work deferred inside runs when the outermost one ends.
class CommandExtent {
public:
    CommandExtent();
    ~CommandExtent();
    CommandExtent(const CommandExtent&) = delete;
    CommandExtent& operator=(const CommandExtent&) = delete;
};

// True while a command runs.
bool CommandRuns();
// Queues `work` for the end of the running command; false, with nothing queued, when no
// command runs.
bool DeferToCommandEnd(std::function<void()> work);

}  // namespace platform
