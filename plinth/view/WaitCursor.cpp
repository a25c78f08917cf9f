/*
 * Pairs BeginWaitCursor with EndWaitCursor on the same target, whichever way the scope is left.
 */
#include "plinth/view/WaitCursor.h"

namespace cmnCommonFuncs {

CWaitCursor::CWaitCursor(CCmdTarget* target) : m_target(target) {
    if (m_target != nullptr) m_target->BeginWaitCursor();
}

CWaitCursor::~CWaitCursor() {
    if (m_target != nullptr) m_target->EndWaitCursor();
}

}  // namespace cmnCommonFuncs
