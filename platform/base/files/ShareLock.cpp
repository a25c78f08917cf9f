#include "platform/base/files/ShareLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <thread>

#include "platform/base/system/LastError.h"

namespace platform {

namespace {

constexpr DWORD kKinds[] = {kUseRead, kUseWrite, kUseDelete};
constexpr int kKindCount = 3;

// Far beyond any data, so that byte-range locks on contents never meet these.
constexpr off_t kClaimBase = off_t{1} << 62;
off_t UseByte(int kind) { return kClaimBase + kind; }
off_t RefuseByte(int kind) { return kClaimBase + kKindCount + kind; }

// Two openers that claim at the same moment may both see each other and both
// back off; a few retries after a short random pause settle such a race.
constexpr int kAttempts = 4;

int Lock(int fd, short type, off_t start, off_t length) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0 ? 0 : errno;
}

bool HeldByOthers(int fd, off_t byte) {
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = byte;
    probe.l_len = 1;
    // Locks of our own description never conflict, so only others show here.
    return ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

void ReleaseClaims(int fd) { Lock(fd, F_UNLCK, kClaimBase, 2 * kKindCount); }

int PlaceClaims(int fd, DWORD uses, DWORD shared) {
    for (int kind = 0; kind < kKindCount; ++kind) {
        if ((uses & kKinds[kind]) != 0) {
            if (int error = Lock(fd, F_RDLCK, UseByte(kind), 1)) return error;
        }
        if ((shared & kKinds[kind]) == 0) {
            if (int error = Lock(fd, F_RDLCK, RefuseByte(kind), 1)) return error;
        }
    }
    return 0;
}

bool ConflictsWithOthers(int fd, DWORD uses, DWORD shared) {
    for (int kind = 0; kind < kKindCount; ++kind) {
        if ((uses & kKinds[kind]) != 0 && HeldByOthers(fd, RefuseByte(kind))) return true;
        if ((shared & kKinds[kind]) == 0 && HeldByOthers(fd, UseByte(kind))) return true;
    }
    return false;
}

void PauseBeforeRetry() {
    thread_local std::minstd_rand random(static_cast<unsigned>(
        ::getpid() ^ std::chrono::steady_clock::now().time_since_epoch().count()));
    std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 2000));
}

}  // namespace

DWORD ClaimShareMode(int fd, DWORD uses, DWORD shared) {
    uses &= kUseRead | kUseWrite | kUseDelete;
    if (uses == 0) return ERROR_SUCCESS;
    for (int attempt = 1;; ++attempt) {
        // Claim first, then look: of two openers that race, at least one sees
        // the other's claim.
        if (int error = PlaceClaims(fd, uses, shared)) {
            ReleaseClaims(fd);
            // EINVAL here means the file system keeps no such locks.
            return error == EINVAL ? ERROR_NOT_SUPPORTED : Win32ErrorFromErrno(error);
        }
        if (!ConflictsWithOthers(fd, uses, shared)) return ERROR_SUCCESS;
        ReleaseClaims(fd);
        if (attempt == kAttempts) return ERROR_SHARING_VIOLATION;
        PauseBeforeRetry();
    }
}

}  // namespace platform
