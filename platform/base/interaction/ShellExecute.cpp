/*
 * Opens a file, folder or web address and turns what happened into the integer-in-a-handle result
 * of the Win32 call. ShellExecuteW sorts the target: an address goes straight to the desktop's
 * opener, while anything else is first resolved to a path, checked for existence and read access,
 * and only then started as a program or passed to the opener. The errno values of a failed start
 * go through two separate tables, because a missing file means something different on each route.
 * Nothing is kept between calls apart from the last error.
 */
#include "platform/base/interaction/ShellExecute.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cwctype>
#include <string>
#include <vector>

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/interaction/DesktopLauncher.h"
#include "platform/base/interaction/WindowsCommandLine.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/system/LastError.h"

namespace {

// The usual answer of a successful start.
constexpr int kStarted = 42;
// The desktop's opener may stay until the program it started ends; after this
// long it counts as started.
constexpr std::chrono::seconds kStartWait{5};
// xdg-open's exit status for a file it cannot find.
constexpr int kOpenerFileNotFound = 2;

HINSTANCE Result(int code) { return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(code)); }

bool IsOfferedVerb(LPCWSTR operation) {
    if (operation == nullptr || *operation == 0) return true;
    const std::wstring verb = operation;
    return verb == L"open" || verb == L"explore";
}

// Used when the desktop's opener was to be started. The target is an address or has already been
// found on disk by then, so ENOENT becomes "no association" rather than "file not found".
int StartError(int error) {
    switch (error) {
        case ENOENT:
            return SE_ERR_NOASSOC;
        case EACCES:
        case EPERM:
            return SE_ERR_ACCESSDENIED;
        default:
            return SE_ERR_OOM;
    }
}

// Here the target itself is what gets started, so ENOENT and ENOTDIR concern its own path, and
// ENOEXEC tells of a file the system cannot run as a program.
int ProgramStartError(int error) {
    switch (error) {
        case ENOENT:
            return SE_ERR_FNF;
        case ENOTDIR:
            return SE_ERR_PNF;
        case EACCES:
        case EPERM:
            return SE_ERR_ACCESSDENIED;
        case ENOEXEC:
            return SE_ERR_BAD_FORMAT;
        default:
            return SE_ERR_OOM;
    }
}

bool IsWebAddress(const std::wstring& text) {
    const auto starts = [&text](const wchar_t* scheme) {
        const std::wstring prefix = scheme;
        // Guards the indexing below: a text shorter than the prefix cannot match.
        if (text.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (static_cast<wchar_t>(std::towlower(text[i])) != prefix[i]) return false;
        return true;
    };
    return starts(L"http://") || starts(L"https://");
}

bool IsProgram(const std::string& diskPath) {
    struct stat status {};
    // Folders usually carry execute bits too, so only regular files go on to the permission test.
    if (::stat(diskPath.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    if ((status.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0) return true;
    std::string extension = diskPath.size() >= 4 ? diskPath.substr(diskPath.size() - 4) : "";
    for (char& ch : extension) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return extension == ".exe";
}

HINSTANCE RunProgram(const std::string& diskPath, LPCWSTR parameters, LPCWSTR directory) {
    std::string folder;
    if (directory != nullptr && *directory != 0) {
        folder = platform::DiskPath(directory);
        struct stat status {};
        // A bad working folder is reported as a path error before anything starts, so it is not
        // mistaken for a missing program.
        if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
            return Result(SE_ERR_PNF);
    }
    std::vector<std::string> arguments;
    for (const std::wstring& argument :
         platform::SplitWindowsParameters(parameters != nullptr ? parameters : L""))
        arguments.push_back(platform::WideToUtf8(argument));
    const platform::LaunchOutcome outcome =
        platform::StartProgram(diskPath, arguments, folder, std::chrono::milliseconds(0));
    return Result(outcome.startError != 0 ? ProgramStartError(outcome.startError) : kStarted);
}

}  // namespace

HINSTANCE ShellExecuteW(HWND, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters,
                        LPCWSTR directory, int) {
    if (file == nullptr || *file == 0) return Result(SE_ERR_FNF);
    if (IsWebAddress(file)) {
        if (!IsOfferedVerb(operation)) return Result(SE_ERR_NOASSOC);
        const platform::LaunchOutcome outcome =
            platform::OpenAddressWithDesktopProgram(platform::WideToUtf8(file), kStartWait);
        if (outcome.startError != 0) return Result(StartError(outcome.startError));
        // An opener still running after the wait counts as success; only one that ended with a
        // non-zero status is a failure.
        return Result(!outcome.finished || outcome.exitCode == 0 ? kStarted : SE_ERR_NOASSOC);
    }
    std::wstring path = file;
    if (directory != nullptr && *directory != 0 && !platform::IsAbsolutePath(path)) {
        // With directory "C:\docs" and file "a.txt" this gives "C:\docs\a.txt"; a directory that
        // already ends in a separator gets no second one.
        const std::wstring folder = directory;
        const bool separated = folder.back() == L'\\' || folder.back() == L'/';
        path = separated ? folder + path : folder + L'\\' + path;
    }
    if (::GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return Result(error == ERROR_PATH_NOT_FOUND  ? SE_ERR_PNF
                      : error == ERROR_ACCESS_DENIED ? SE_ERR_ACCESSDENIED
                                                     : SE_ERR_FNF);
    }
    const std::string diskPath = platform::DiskPath(path);
    if (::access(diskPath.c_str(), R_OK) != 0) return Result(SE_ERR_ACCESSDENIED);
    // The verb is tested after the file, so an unknown verb on a missing file yields SE_ERR_FNF
    // and not SE_ERR_NOASSOC.
    if (!IsOfferedVerb(operation)) {
        SetLastError(ERROR_NO_ASSOCIATION);
        return Result(SE_ERR_NOASSOC);
    }
    if (IsProgram(diskPath)) return RunProgram(diskPath, parameters, directory);
    const platform::LaunchOutcome outcome = platform::OpenWithDesktopProgram(diskPath, kStartWait);
    if (outcome.startError != 0) return Result(StartError(outcome.startError));
    if (!outcome.finished || outcome.exitCode == 0) return Result(kStarted);
    if (outcome.exitCode == kOpenerFileNotFound) return Result(SE_ERR_FNF);
    SetLastError(ERROR_NO_ASSOCIATION);
    return Result(SE_ERR_NOASSOC);
}
