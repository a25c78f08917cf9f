#pragma once
// Temporary files beside a target, named ".<name>.<pid>-<n>.tmp": the process id and a
// counter of the process keep every writer of the target apart, and tell which files a
// writer that is gone left behind.

#include <sys/types.h>

#include <string>

namespace platform {

// Creates a new temporary file beside the target, open for writing with the permissions
// less the umask; its descriptor, or -1 with errno and the path left empty. From then on a
// write past the process's file-size limit fails with EFBIG instead of ending the process.
int CreateTemporaryBeside(const std::string& target, std::string& temporaryPath,
                          mode_t permissions = 0666);

// Removes the temporary files of the target whose writers are gone: a process that is gone
// finishes nothing. Those of live processes are theirs to finish.
void RemoveOrphanedTemporaries(const std::string& target);

}  // namespace platform
