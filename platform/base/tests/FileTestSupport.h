#pragma once
// Temporary folders and environment settings for the file tests.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace filetest {

using kest::testing::ScopedEnv;
using kest::testing::TempFolder;

// The id of a process that has ended and been reaped: a writer that is gone.
inline pid_t GoneProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

}  // namespace filetest
