#pragma once
// The hourglass for the time of a scope, through a command target's wait cursor.

#include "platform/base/modules/CmdTarget.h"

namespace cmnCommonFuncs {

class CWaitCursor {
public:
    // A null target shows nothing rather than crash.
    explicit CWaitCursor(CCmdTarget* target);
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    CCmdTarget* m_target;
};

}  // namespace cmnCommonFuncs
