/*
 * Holds one instance, built on the first call and shared by every caller.
 */
#include "platform/ed/SessionVariables.h"

namespace platform::ed {

SessionVariables& sessionVariables() {
    static SessionVariables variables;
    return variables;
}

}  // namespace platform::ed
