#pragma once
// The shell's "open" of a file or folder: it is handed to the desktop's
// default program (see DesktopLauncher.h), never to a command interpreter.

#include "platform/base/interaction/MessageBox.h"
#include "platform/base/system/ShowCommands.h"
#include "platform/base/system/Types.h"

inline constexpr int SE_ERR_FNF = 2;
inline constexpr int SE_ERR_PNF = 3;
inline constexpr int SE_ERR_ACCESSDENIED = 5;
inline constexpr int SE_ERR_OOM = 8;
inline constexpr int SE_ERR_NOASSOC = 31;
inline constexpr int SE_ERR_BAD_FORMAT = 11;

// The verbs "open" and "explore" (or none) are offered; any other has no
// program (SE_ERR_NOASSOC). A relative file is taken in `directory` when one
// is given. A program (a file that may be executed, or named ".exe") is
// started itself, with `parameters` split as a Windows program splits its
// command line and `directory` as its working folder; nobody waits for it.
// Parameters of documents are not passed. A web address (http, https) goes
// to the desktop's opener as it stands.
// The result, read as an integer, is above 32 on success; otherwise
// SE_ERR_FNF or SE_ERR_PNF for a missing file or folder, SE_ERR_ACCESSDENIED
// for one that may not be read or run, SE_ERR_BAD_FORMAT for a program that is
// not one, SE_ERR_OOM when the system cannot start it, SE_ERR_NOASSOC when no
// program opened it.
HINSTANCE ShellExecuteW(HWND owner, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters,
                        LPCWSTR directory, int showCommand);
