/*
 * Tracks the running module's file, the nesting depth of commands and the work put off until they
 * end. All three are process-wide statics without a lock, so callers must not use them from
 * several threads at once.
 */
#include "platform/base/modules/RunningApplication.h"

#include <utility>
#include <vector>

namespace platform {

namespace {

std::wstring& Running() {
    static std::wstring file;
    return file;
}

int& CommandDepth() {
    static int depth = 0;
    return depth;
}

std::vector<std::function<void()>>& Deferred() {
    static std::vector<std::function<void()>> work;
    return work;
}

}  // namespace

const std::wstring& RunningApplication() { return Running(); }

RunningApplicationScope::RunningApplicationScope(std::wstring file)
    : m_previous(std::exchange(Running(), std::move(file))) {}

RunningApplicationScope::~RunningApplicationScope() { Running() = std::move(m_previous); }

CommandExtent::CommandExtent() { ++CommandDepth(); }

CommandExtent::~CommandExtent() {
    // Going from 2 to 1 returns here; going from 1 to 0 runs the queue. The depth is already 0
    // then, so DeferToCommandEnd refuses work unless a new CommandExtent is open.
    if (--CommandDepth() > 0) return;
    // Work may defer more work only inside a command of its own, so the queue is taken whole.
    for (const std::function<void()>& work : std::exchange(Deferred(), {})) work();
}

bool CommandRuns() { return CommandDepth() > 0; }

bool DeferToCommandEnd(std::function<void()> work) {
    if (!CommandRuns()) return false;
    Deferred().push_back(std::move(work));
    return true;
}

}  // namespace platform
