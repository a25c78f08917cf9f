/*
 * Keeps one process-wide count of nested wait cursors, shared by all command targets and guarded
 * by a mutex.
 */
#include "platform/base/modules/CmdTarget.h"

#include <algorithm>
#include <mutex>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {

std::mutex g_waitCursorMutex;
int g_waitCursorDepth = 0;

void ChangeWaitCursor(int step) {
    const std::lock_guard lock(g_waitCursorMutex);
    // An end without a begin stays at 0, so the next begin still gives 1.
    g_waitCursorDepth = std::max(0, g_waitCursorDepth + step);
}

}  // namespace

void CCmdTarget::BeginWaitCursor() { ChangeWaitCursor(1); }
void CCmdTarget::EndWaitCursor() { ChangeWaitCursor(-1); }

namespace platform {

int WaitCursorDepth() {
    const std::lock_guard lock(g_waitCursorMutex);
    return g_waitCursorDepth;
}

}  // namespace platform
