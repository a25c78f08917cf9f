#pragma once
// Suspends the drawing of a window while a tree is rebuilt, and resumes it on every way
// out.

#include "platform/ui/windows/Wnd.h"

namespace kest::project {

class WindowUpdateLock {
public:
    explicit WindowUpdateLock(CWnd& window) { window.LockWindowUpdate(); }
    ~WindowUpdateLock() { ::LockWindowUpdate(nullptr); }
    WindowUpdateLock(const WindowUpdateLock&) = delete;
    WindowUpdateLock& operator=(const WindowUpdateLock&) = delete;
};

}  // namespace kest::project
