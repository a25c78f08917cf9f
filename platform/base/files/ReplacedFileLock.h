#pragma once
// An exclusive lock on a file that is rewritten by writing a new file and renaming
// it over the old one, held for one read-change-write so that two such updates
// never interleave. Saves rename a new file over the old, so a lock won on a file
// that was replaced meanwhile is taken again on the file now at the path. It is a
// flock lock, which the layer's share-mode locks do not meet, and it goes with
// the process when that dies.

#include <chrono>
#include <string>

#include "platform/base/files/UniqueFd.h"

namespace platform {

class ReplacedFileLock {
public:
    // False when another holder kept the file past the time limit. A missing
    // file (nothing to read first) or one that cannot be opened or locked is
    // not locked and gives true.
    bool Take(const std::string& diskPath, std::chrono::milliseconds limit);

private:
    UniqueFd m_fd;
};

}  // namespace platform
