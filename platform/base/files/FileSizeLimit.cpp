/*
 * Ignores SIGXFSZ for the whole process, but only while its disposition is still the default.
 */
#include "platform/base/files/FileSizeLimit.h"

#include <signal.h>

namespace platform {

void TakeFileSizeLimitAsWriteError() {
    struct sigaction current {};
    if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        signal(SIGXFSZ, SIG_IGN);
}

}  // namespace platform
