#pragma once
// Win32 processes: CreateProcessW starts a program directly with posix_spawn (never through
// a shell), and its handle waits for it with a time limit, reads its exit code, ends it by
// its process id and is closed with CloseHandle. No window is ever shown, so the window
// settings of the start-up information have no effect.

#include "platform/base/files/FileApi.h"

inline constexpr DWORD ERROR_BAD_FORMAT = 11;

inline constexpr DWORD STARTF_USESHOWWINDOW = 0x1;
inline constexpr DWORD CREATE_NO_WINDOW = 0x08000000;

inline constexpr DWORD INFINITE = 0xFFFFFFFF;
inline constexpr DWORD WAIT_OBJECT_0 = 0;
inline constexpr DWORD WAIT_TIMEOUT = 258;
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
inline constexpr DWORD STILL_ACTIVE = 259;

struct STARTUPINFOW {
    DWORD cb = sizeof(STARTUPINFOW);
    DWORD dwFlags = 0;
    WORD wShowWindow = 0;
};
using LPSTARTUPINFOW = STARTUPINFOW*;

struct PROCESS_INFORMATION {
    HANDLE hProcess = nullptr;
    HANDLE hThread = nullptr;  // always null: a process is waited for by its own handle
    DWORD dwProcessId = 0;
    DWORD dwThreadId = 0;
};
using LPPROCESS_INFORMATION = PROCESS_INFORMATION*;

// The program is `applicationName` when given, else the command line's first token (in
// double quotes, or up to the first blank or tab); what follows that token and its blanks
// reaches the program verbatim as its one argument (none when nothing follows), for the
// program reads its command line whole. `currentDirectory`, when given, is its working
// folder; the environment is this process's. Failures, by the last error:
// ERROR_FILE_NOT_FOUND (no such file), ERROR_PATH_NOT_FOUND (no such folder),
// ERROR_BAD_FORMAT (a file that cannot be executed), ERROR_INVALID_PARAMETER (no program).
BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine,
                    LPSECURITY_ATTRIBUTES processAttributes, LPSECURITY_ATTRIBUTES threadAttributes,
                    BOOL inheritHandles, DWORD creationFlags, LPVOID environment,
                    LPCWSTR currentDirectory, LPSTARTUPINFOW startupInfo,
                    LPPROCESS_INFORMATION processInformation);

// WAIT_OBJECT_0 once the process has ended, WAIT_TIMEOUT when it has not within the time,
// WAIT_FAILED for a handle that is no process.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
// STILL_ACTIVE while it runs; a process ended by a signal gives 128 and the signal's number.
BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode);
// Kills the process by its id; it then gives `exitCode`. Ending one that has ended succeeds.
BOOL TerminateProcess(HANDLE process, UINT exitCode);

namespace platform {

// CloseHandle's part for process handles: false when `handle` is none. A process still
// running goes on and is reaped when it ends.
bool CloseProcessHandle(HANDLE handle);

}  // namespace platform
