/*
 * Keeps each hive as one text file in a common folder, beside a lock file, and turns system errors
 * into registry codes. A change runs through ChangeHive: it takes the lock, has ReadHive parse the
 * file into a local copy, lets the callback edit that copy and passes it to WriteHive only when
 * something changed. WriteHive tests for write protection first, so a refusal is told apart from a
 * failed write.
 */
#include "platform/base/registry/RegistryStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/base/files/Environment.h"
#include "platform/base/files/ReadOnlyFile.h"
#include "platform/base/files/UniqueFd.h"
#include "platform/base/files/WholeFile.h"
#include "platform/base/registry/Registry.h"
#include "platform/base/registry/RegistryHiveText.h"
#include "platform/base/system/LastError.h"

namespace platform::registry {

namespace {

const char* FileStem(HiveName name) {
    switch (name) {
        case HiveName::ClassesRoot:
            return "HKEY_CLASSES_ROOT";
        case HiveName::CurrentUser:
            return "HKEY_CURRENT_USER";
        case HiveName::LocalMachine:
            break;
    }
    return "HKEY_LOCAL_MACHINE";
}

std::string HivePath(HiveName name) { return RegistryFolder() + "/" + FileStem(name) + ".hive"; }

// The lock has a file of its own because a write replaces the hive file: a lock on the old file
// would not hold back a process that opens the new one.
std::string LockPath(HiveName name) { return RegistryFolder() + "/" + FileStem(name) + ".lock"; }

bool IsPermissionError(int error) { return error == EACCES || error == EPERM || error == EROFS; }

LONG StorageError(int error) {
    return IsPermissionError(error) ? ERROR_ACCESS_DENIED : ERROR_REGISTRY_IO_FAILED;
}

// Held for one change; the lock goes with the descriptor, also when the
// process dies.
class HiveLock {
public:
    LONG Take(HiveName name) {
        std::error_code failed;
        std::filesystem::create_directories(RegistryFolder(), failed);
        if (failed) return StorageError(failed.value());
        // Each call opens its own file description, so flock also keeps threads of one process
        // apart. Without O_CLOEXEC a started program would inherit the descriptor and could keep
        // the lock held.
        m_fd = UniqueFd(::open(LockPath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
        if (!m_fd.IsValid()) return StorageError(errno);
        while (::flock(m_fd.Get(), LOCK_EX) != 0) {
            if (errno != EINTR) return StorageError(errno);
        }
        return ERROR_SUCCESS;
    }

private:
    UniqueFd m_fd;
};

// The store's own folder without write bits keeps it unchanged for every
// user, as a read-only hive file does.
LONG WriteProtection(const std::string& folder, const std::string& path) {
    struct stat status {};
    // access lets root through whatever the mode bits say, so the bits are tested too: a folder of
    // mode 0555 is refused here for root as well.
    if (::stat(folder.c_str(), &status) == 0 && (status.st_mode & kWriteBits) == 0)
        return ERROR_ACCESS_DENIED;
    if (IsReadOnlyFile(path)) return ERROR_ACCESS_DENIED;
    if (::access(folder.c_str(), W_OK) != 0) return StorageError(errno);
    // A hive not yet written has no file, so ENOENT lets the first write go ahead.
    if (::access(path.c_str(), W_OK) != 0 && errno != ENOENT) return StorageError(errno);
    return ERROR_SUCCESS;
}

LONG WriteHive(HiveName name, const RegistryHive& hive) {
    const std::string path = HivePath(name);
    if (const LONG denied = WriteProtection(RegistryFolder(), path); denied != ERROR_SUCCESS)
        return denied;
    std::wstring error;
    return ReplaceFile(path, FormatHive(hive), error) ? ERROR_SUCCESS : ERROR_REGISTRY_IO_FAILED;
}

}  // namespace

std::string RegistryFolder() { return UserConfigFolder("KEST_REGISTRY_DIR", "registry"); }

LONG ReadHive(HiveName name, RegistryHive& hive) {
    const std::string path = HivePath(name);
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) return StorageError(errno);
        hive = RegistryHive();
        return ERROR_SUCCESS;
    }
    std::string text;
    std::wstring error;
    if (!ReadWholeFile(path, text, error)) return ERROR_REGISTRY_IO_FAILED;
    return ParseHive(text, hive, error) ? ERROR_SUCCESS : ERROR_BADDB;
}

// `change` must not call ChangeHive for the same hive: the inner call would wait for the lock the
// outer one holds.
LONG ChangeHive(HiveName name, const HiveChange& change) {
    HiveLock lock;
    if (const LONG locked = lock.Take(name); locked != ERROR_SUCCESS) return locked;
    RegistryHive hive;
    if (const LONG read = ReadHive(name, hive); read != ERROR_SUCCESS) return read;
    bool changed = false;
    const LONG result = change(hive, changed);
    // An error from `change` drops its edits with the local copy, even if it set `changed`.
    if (result != ERROR_SUCCESS || !changed) return result;
    return WriteHive(name, hive);
}

}  // namespace platform::registry
