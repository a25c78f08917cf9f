/*
 * Runs child processes behind Win32 handles. CreateProcessW spawns the child and files a Process
 * record in a table; waiting, asking for the exit code and terminating all find that record and
 * collect the child through Reap. A child's status can be collected only once, so Reap stores it
 * in the record under the record's lock. Closing a handle removes the record and leaves a child
 * not yet collected to a background thread.
 */
#include "platform/base/files/ProcessApi.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/UniqueFd.h"
#include "platform/base/strings/Utf8.h"

extern char** environ;

namespace {

// `lock` guards `ended` and `exitCode`. Once `ended` is set the system may give the pid to another
// process, so it must no longer be signalled or waited for.
struct Process {
    pid_t pid = 0;
    bool ended = false;
    DWORD exitCode = STILL_ACTIVE;
    std::mutex lock;
};

// Process handles count down from the top of the range, far from the file handles, which
// count up from 4.
struct ProcessTable {
    std::mutex lock;
    std::uintptr_t lastHandle = 0x7FFFFFF0;
    std::map<std::uintptr_t, std::shared_ptr<Process>> processes;
};

ProcessTable& Table() {
    static ProcessTable table;
    return table;
}

std::shared_ptr<Process> FindProcess(HANDLE handle) {
    ProcessTable& table = Table();
    const std::lock_guard guard(table.lock);
    const auto found = table.processes.find(reinterpret_cast<std::uintptr_t>(handle));
    // The caller gets its own reference, so the record outlives a handle closed during the call.
    return found != table.processes.end() ? found->second : nullptr;
}

BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// Whether the child ends within the time; it is not reaped here.
bool EndsWithin(pid_t pid, DWORD milliseconds) {
    // The C library of this system declares no pidfd_open for C++.
    const platform::UniqueFd watch(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
    // A process descriptor becomes readable when its process ends, so poll can wait for that with
    // a time limit.
    if (watch.IsValid()) {
        pollfd ended{watch.Get(), POLLIN, 0};
        int ready = 0;
        do {
            // poll takes an int and treats a negative one as no limit, so larger times are capped
            // at the greatest int.
            ready = ::poll(&ended, 1, static_cast<int>(std::min<DWORD>(milliseconds, 0x7FFFFFFF)));
        } while (ready < 0 && errno == EINTR);
        return ready > 0;
    }
    // Without a descriptor for the process, look every few milliseconds.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // The test comes before the deadline check, so a time of 0 still looks once.
    do {
        siginfo_t info{};
        // WNOWAIT leaves the status for waitpid to collect later. With WNOHANG the call also
        // succeeds while the child is running, and then si_pid stays 0, hence the second test.
        if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

DWORD ExitCodeOf(int status) {
    if (WIFEXITED(status)) return static_cast<DWORD>(WEXITSTATUS(status));
    // Follows the shell convention for a child ended by a signal: SIGKILL, number 9, gives 137.
    if (WIFSIGNALED(status)) return static_cast<DWORD>(128 + WTERMSIG(status));
    return STILL_ACTIVE;
}

// Collects the status of an ended process, waiting at most `milliseconds` for it to end.
bool Reap(Process& process, DWORD milliseconds) {
    // Makes repeated calls harmless: the stored exit code stands and the pid is not waited for
    // again.
    if (process.ended) return true;
    int status = 0;
    // With INFINITE the blocking waitpid below does the waiting. Otherwise it is reached only
    // after the child has ended, so it returns at once.
    if (milliseconds != INFINITE && !EndsWithin(process.pid, milliseconds)) return false;
    pid_t got = 0;
    do {
        got = ::waitpid(process.pid, &status, 0);
    } while (got < 0 && errno == EINTR);
    if (got != process.pid) return false;
    process.ended = true;
    process.exitCode = ExitCodeOf(status);
    return true;
}

// The program and its one argument, as a Windows program's run-time splits them off.
struct CommandParts {
    std::wstring program;
    std::wstring rest;
};

// Cuts off the program and keeps everything after it as one text: "C:\my tools\run.exe" /a b, with
// the quotes, gives the program C:\my tools\run.exe and the rest /a b.
CommandParts Split(LPCWSTR applicationName, LPCWSTR commandLine) {
    const std::wstring line = commandLine != nullptr ? commandLine : L"";
    size_t at = 0;
    CommandParts parts;
    if (!line.empty() && line[0] == L'"') {
        const size_t close = line.find(L'"', 1);
        parts.program =
            line.substr(1, close == std::wstring::npos ? std::wstring::npos : close - 1);
        // Without a closing quote the whole remainder is the program and the rest is empty.
        at = close == std::wstring::npos ? line.size() : close + 1;
    } else {
        // A failed search gives npos, which min turns into the line's length; the same holds for
        // the search below.
        at = std::min(line.find_first_of(L" \t"), line.size());
        parts.program = line.substr(0, at);
    }
    at = std::min(line.find_first_not_of(L" \t", at), line.size());
    parts.rest = line.substr(at);
    // An application name replaces the program, but the first word of the command line is still
    // left out of the rest.
    if (applicationName != nullptr) parts.program = applicationName;
    return parts;
}

DWORD StartFailure(int error, const std::string& program) {
    if (error == ENOENT || error == ENOTDIR) {
        const std::filesystem::path folder = std::filesystem::path(program).parent_path();
        std::error_code ignored;
        // A bare program name has no folder that could be missing, so it counts as a file not
        // found.
        return folder.empty() || std::filesystem::is_directory(folder, ignored)
                   ? ERROR_FILE_NOT_FOUND
                   : ERROR_PATH_NOT_FOUND;
    }
    if (error == ENOEXEC || error == EACCES || error == EISDIR) return ERROR_BAD_FORMAT;
    return platform::SetLastErrorFromErrno(error);
}

}  // namespace

BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine, LPSECURITY_ATTRIBUTES,
                    LPSECURITY_ATTRIBUTES, BOOL, DWORD, LPVOID, LPCWSTR currentDirectory,
                    LPSTARTUPINFOW, LPPROCESS_INFORMATION processInformation) {
    if (processInformation == nullptr) return Fail(ERROR_INVALID_PARAMETER);
    *processInformation = PROCESS_INFORMATION{};
    const CommandParts parts = Split(applicationName, commandLine);
    if (parts.program.empty()) return Fail(ERROR_INVALID_PARAMETER);
    std::string program = platform::DiskPath(parts.program);
    std::vector<std::string> words{program};
    if (!parts.rest.empty()) words.push_back(platform::WideToUtf8(parts.rest));
    std::vector<char*> argv;
    // argv points into the strings of `words`, so `words` must not change from here until the
    // spawn is done.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    // The folder change happens in the child alone; the current folder of this process stays as it
    // is.
    if (currentDirectory != nullptr)
        ::posix_spawn_file_actions_addchdir_np(&actions,
                                               platform::DiskPath(currentDirectory).c_str());
    pid_t child = 0;
    const int spawned =
        ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number instead of setting errno.
    if (spawned != 0) return Fail(StartFailure(spawned, program));

    auto process = std::make_shared<Process>();
    process->pid = child;
    ProcessTable& table = Table();
    const std::lock_guard guard(table.lock);
    // Lowered before use, so the first process handle is 0x7FFFFFEC.
    table.lastHandle -= 4;
    table.processes.emplace(table.lastHandle, std::move(process));
    processInformation->hProcess = reinterpret_cast<HANDLE>(table.lastHandle);
    processInformation->dwProcessId = static_cast<DWORD>(child);
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    const auto process = FindProcess(handle);
    if (process == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    const std::lock_guard guard(process->lock);
    return Reap(*process, milliseconds) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

BOOL GetExitCodeProcess(HANDLE handle, LPDWORD exitCode) {
    const auto process = FindProcess(handle);
    if (process == nullptr) return Fail(ERROR_INVALID_HANDLE);
    if (exitCode == nullptr) return Fail(ERROR_INVALID_PARAMETER);
    const std::lock_guard guard(process->lock);
    // A look without waiting: a child still running keeps STILL_ACTIVE as its code.
    Reap(*process, 0);
    *exitCode = process->exitCode;
    return TRUE;
}

BOOL TerminateProcess(HANDLE handle, UINT exitCode) {
    const auto process = FindProcess(handle);
    if (process == nullptr) return Fail(ERROR_INVALID_HANDLE);
    const std::lock_guard guard(process->lock);
    // An ended child keeps its own exit code, and its pid, which may be in use again, gets no
    // signal.
    if (process->ended) return TRUE;
    ::kill(process->pid, SIGKILL);
    // SIGKILL cannot be caught or ignored, so this waits for the end and collects the child. The
    // code stored then would be 137; the caller's code replaces it.
    Reap(*process, INFINITE);
    process->exitCode = exitCode;
    return TRUE;
}

namespace platform {

// False means that the handle is not in the process table; nothing has been changed then.
bool CloseProcessHandle(HANDLE handle) {
    std::shared_ptr<Process> process;
    {
        ProcessTable& table = Table();
        const std::lock_guard guard(table.lock);
        const auto found = table.processes.find(reinterpret_cast<std::uintptr_t>(handle));
        if (found == table.processes.end()) return false;
        // The record is taken out under the table's lock, which is released before the record's
        // own lock is awaited, so other processes' calls are not held up.
        process = std::move(found->second);
        table.processes.erase(found);
    }
    const std::lock_guard guard(process->lock);
    // Closing a handle does not end the child. Unless someone waits for it, it would stay a zombie
    // after its end, so a detached thread does so. It copies the pid because the record may be
    // gone by then.
    if (!process->ended)
        std::thread([pid = process->pid] {
            int status = 0;
            // Repeats only when a signal interrupts the wait; a collected child or another error
            // ends the thread.
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    return true;
}

}  // namespace platform
