/*
 * Polls for an exclusive flock on whichever file the path names now, reopening it each round, and
 * keeps the descriptor that carries the lock in m_fd.
 */
#include "platform/base/files/ReplacedFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <thread>

namespace platform {

namespace {

bool SameFile(int fd, const std::string& path) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

bool ReplacedFileLock::Take(const std::string& diskPath, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        m_fd = UniqueFd(::open(diskPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
        if (!m_fd.IsValid()) return true;
        if (::flock(m_fd.Get(), LOCK_EX | LOCK_NB) == 0) {
            // The lock belongs to the inode that was opened: a rename between open and flock
            // leaves it on the old file, so the path is opened again.
            if (SameFile(m_fd.Get(), diskPath)) return true;
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            m_fd.Close();
            return true;
        }
        // Tested after an attempt, so a zero limit still tries once.
        if (std::chrono::steady_clock::now() >= deadline) {
            m_fd.Close();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace platform
