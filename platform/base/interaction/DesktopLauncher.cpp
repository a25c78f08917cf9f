/*
 * Starts a program without a shell and watches it for a limited time. The two desktop functions
 * choose the program and its single argument, then go through StartProgram, which spawns the
 * child, waits, and either reports its exit code or leaves it running with a thread to collect it.
 */
#include "platform/base/interaction/DesktopLauncher.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

#include "platform/base/files/UniqueFd.h"

extern char** environ;

namespace platform {

namespace {

// Owns the attributes and actions of one start.
class SpawnSetup {
public:
    SpawnSetup() {
        ::posix_spawnattr_init(&m_attributes);
        ::posix_spawn_file_actions_init(&m_actions);
        // Its own session: the terminal's signals meant for us do not reach it.
        ::posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSID);
        ::posix_spawn_file_actions_addopen(&m_actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    ~SpawnSetup() {
        ::posix_spawn_file_actions_destroy(&m_actions);
        ::posix_spawnattr_destroy(&m_attributes);
    }
    // A copy would destroy the same attributes and actions twice.
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    void ChangeFolder(const std::string& folder) {
        ::posix_spawn_file_actions_addchdir_np(&m_actions, folder.c_str());
    }
    const posix_spawnattr_t* Attributes() const { return &m_attributes; }
    const posix_spawn_file_actions_t* Actions() const { return &m_actions; }

private:
    posix_spawnattr_t m_attributes;
    posix_spawn_file_actions_t m_actions;
};

// An exit status lies between 0 and 255, so -1 cannot be mistaken for one.
int ExitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// True when the child ended within the wait; then its status is collected.
bool WaitFor(pid_t child, std::chrono::milliseconds wait, int& status) {
    // The C library of this system declares no pidfd_open for C++.
    const UniqueFd watch(static_cast<int>(::syscall(SYS_pidfd_open, child, 0)));
    if (watch.IsValid()) {
        pollfd ended{watch.Get(), POLLIN, 0};
        int ready = 0;
        do {
            ready = ::poll(&ended, 1, static_cast<int>(wait.count()));
        } while (ready < 0 && errno == EINTR);
        // Zero means the time ran out with the child still running; its status is then left for
        // the caller to collect.
        if (ready <= 0) return false;
    }
    // After a successful poll the child has ended, so the blocking call returns at once. Without a
    // process descriptor nothing has been waited for, and WNOHANG takes a single look so that a
    // running child cannot hold the caller.
    return ::waitpid(child, &status, watch.IsValid() ? 0 : WNOHANG) == child;
}

}  // namespace

std::string DesktopOpenProgram() {
    const char* own = std::getenv("KEST_OPEN_PROGRAM");
    // A variable set to an empty text counts as unset.
    return own != nullptr && *own != 0 ? own : "xdg-open";
}

LaunchOutcome StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& folder, std::chrono::milliseconds wait) {
    LaunchOutcome outcome;
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of words, so that vector must be complete before this
    // loop and stay unchanged until the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    SpawnSetup setup;
    if (!folder.empty()) setup.ChangeFolder(folder);
    pid_t child = 0;
    // The error number comes back as the result, not through errno.
    outcome.startError = ::posix_spawnp(&child, program.c_str(), setup.Actions(),
                                        setup.Attributes(), argv.data(), environ);
    if (outcome.startError != 0) return outcome;

    int status = 0;
    if (WaitFor(child, wait, status)) {
        outcome.finished = true;
        outcome.exitCode = ExitCodeOf(status);
        return outcome;
    }
    // An ended child stays a zombie until its parent waits for it; the detached thread does that
    // without delaying the caller. It captures the process id by value because this function
    // returns first.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return outcome;
}

LaunchOutcome OpenWithDesktopProgram(const std::string& diskPath, std::chrono::milliseconds wait) {
    std::error_code ignored;
    std::string target = std::filesystem::absolute(diskPath, ignored).string();
    // The overload taking an error code gives an empty path on failure instead of throwing; the
    // path is then passed on as it was given.
    if (target.empty()) target = diskPath;
    return StartProgram(DesktopOpenProgram(), {target}, {}, wait);
}

LaunchOutcome OpenAddressWithDesktopProgram(const std::string& address,
                                            std::chrono::milliseconds wait) {
    return StartProgram(DesktopOpenProgram(), {address}, {}, wait);
}

}  // namespace platform
