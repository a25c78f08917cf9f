/*
 * Builds the text that CBaseHolder::SaveTag logs when it refuses a real.
 */
#include "common/data/FiniteReal.h"

namespace kest {

CString NonFiniteRealTagMessage(const CString& tag) {
    return L"Isn't finite Real Number tag - " + tag;
}

}  // namespace kest
