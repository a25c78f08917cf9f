#include "platform/ed/DocLockMode.h"

namespace AcAp {

bool allowsWrite(DocLockMode mode) {
    return mode == kAutoWrite || mode == kWrite || mode == kProtectedAutoWrite || mode == kXWrite;
}

}  // namespace AcAp
