#pragma once
// The base of every object that takes part in command routing. Its wait cursor belongs to
// the application, not to the object: begins and ends from any target nest in one count,
// and the hourglass shows while the count is above zero.

#include "platform/base/system/RuntimeClass.h"

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget() = default;

    void BeginWaitCursor();
    // An end without a begin leaves the count at zero.
    void EndWaitCursor();
};

namespace platform {

// How many begins of the wait cursor are not yet ended.
int WaitCursorDepth();

}  // namespace platform
