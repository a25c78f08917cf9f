/*
 * Creates temporary files beside a target and deletes those whose writer has ended. Both public
 * functions split the target and build the same name prefix, so the cleanup finds what creation
 * wrote. Creation puts the process id after that prefix, and the cleanup parses it back and asks
 * the kernel whether the process still exists.
 */
#include "platform/base/files/TemporaryBeside.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <memory>
#include <string_view>
#include <system_error>

#include "platform/base/files/FileSizeLimit.h"
#include "platform/base/files/PathParts.h"

namespace platform {

namespace {

constexpr std::string_view kSuffix = ".tmp";

struct Beside {
    std::string folder;  // with its closing slash, empty for the current folder
    std::string name;
};

Beside SplitTarget(const std::string& path) {
    const auto split = SplitDiskPath(path);
    return {std::string(split.folder), std::string(split.name)};
}

std::string Prefix(const Beside& target) { return "." + target.name + "."; }

// The process id in the name of one of the target's temporary files, or 0.
pid_t WriterOf(std::string_view entry, const std::string& prefix) {
    if (!entry.starts_with(prefix) || !entry.ends_with(kSuffix)) return 0;
    const std::string_view middle =
        entry.substr(prefix.size(), entry.size() - prefix.size() - kSuffix.size());
    pid_t pid = 0;
    const auto [end, failed] = std::from_chars(middle.data(), middle.data() + middle.size(), pid);
    // For the target net.dxf, ".net.dxf.4711-3.tmp" leaves "4711-3": parsing stops at the dash and
    // gives 4711. The end is compared before it is read, since digits alone would leave nothing
    // there to look at.
    if (failed != std::errc() || end == middle.data() + middle.size() || *end != '-') return 0;
    return pid;
}

}  // namespace

int CreateTemporaryBeside(const std::string& target, std::string& temporaryPath,
                          mode_t permissions) {
    static std::atomic<unsigned> counter{0};
    // The temporary file is removed when a write fails, not left behind by the signal.
    TakeFileSizeLimitAsWriteError();
    const Beside beside = SplitTarget(target);
    const std::string stem = beside.folder + Prefix(beside) + std::to_string(getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = stem + std::to_string(counter.fetch_add(1)) + std::string(kSuffix);
        const int descriptor =
            open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
        if (descriptor >= 0) return descriptor;
        // Only a taken name is worth another number; a missing folder or a refused permission
        // would fail the same way each time.
        if (errno != EEXIST) break;
    }
    const int error = errno;
    temporaryPath.clear();
    errno = error;
    return -1;
}

void RemoveOrphanedTemporaries(const std::string& target) {
    const Beside beside = SplitTarget(target);
    const std::string prefix = Prefix(beside);
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(
        opendir(beside.folder.empty() ? "." : beside.folder.c_str()), closedir);
    if (!folder) return;
    while (const dirent* entry = readdir(folder.get())) {
        const pid_t writer = WriterOf(entry->d_name, prefix);
        // Zero and negative numbers mean process groups to kill. The process's own files are
        // passed over because another of its threads may still be writing one.
        if (writer <= 0 || writer == getpid()) continue;
        // Signal 0 delivers nothing and only tests for existence. EPERM means a live process of
        // another user, so ESRCH alone permits the removal.
        if (kill(writer, 0) == 0 || errno != ESRCH) continue;
        unlinkat(dirfd(folder.get()), entry->d_name, 0);
    }
}

}  // namespace platform
