#include "platform/base/interaction/ShellExecute.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

#include "platform/base/interaction/DesktopLauncher.h"
#include "platform/base/files/DiskPath.h"
#include "platform/base/files/FileAttributes.h"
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

}  // namespace

HINSTANCE ShellExecuteW(HWND, LPCWSTR operation, LPCWSTR file, LPCWSTR, LPCWSTR directory, int) {
    if (file == nullptr || *file == 0) return Result(SE_ERR_FNF);
    std::wstring path = file;
    if (directory != nullptr && *directory != 0 && !platform::IsAbsolutePath(path)) {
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
    if (!IsOfferedVerb(operation)) {
        SetLastError(ERROR_NO_ASSOCIATION);
        return Result(SE_ERR_NOASSOC);
    }
    const platform::LaunchOutcome outcome = platform::OpenWithDesktopProgram(diskPath, kStartWait);
    if (outcome.startError != 0) return Result(StartError(outcome.startError));
    if (!outcome.finished || outcome.exitCode == 0) return Result(kStarted);
    if (outcome.exitCode == kOpenerFileNotFound) return Result(SE_ERR_FNF);
    SetLastError(ERROR_NO_ASSOCIATION);
    return Result(SE_ERR_NOASSOC);
}
