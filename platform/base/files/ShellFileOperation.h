#pragma once
// The shell's copy of a list of files and folders (SHFileOperationW with
// FO_COPY). Sources and targets are lists of paths, each ended by a zero and
// the list by a second one. A source's last part may be a mask; a folder is
// copied with everything in it. The target is a folder that receives the
// sources, or, for one source that names a file or folder, its new path;
// missing folders on the way are created. The layer shows no progress,
// confirmation or error windows: it copies as if FOF_NOCONFIRMATION,
// FOF_NOCONFIRMMKDIR and FOF_NOERRORUI were given, overwriting existing files.

#include "platform/base/system/Types.h"

using FILEOP_FLAGS = WORD;
using PCZZWSTR = const wchar_t*;

inline constexpr UINT FO_MOVE = 0x1;
inline constexpr UINT FO_COPY = 0x2;
inline constexpr UINT FO_DELETE = 0x3;
inline constexpr UINT FO_RENAME = 0x4;

inline constexpr FILEOP_FLAGS FOF_MULTIDESTFILES = 0x0001;
inline constexpr FILEOP_FLAGS FOF_SILENT = 0x0004;
inline constexpr FILEOP_FLAGS FOF_RENAMEONCOLLISION = 0x0008;
inline constexpr FILEOP_FLAGS FOF_NOCONFIRMATION = 0x0010;
inline constexpr FILEOP_FLAGS FOF_WANTMAPPINGHANDLE = 0x0020;
inline constexpr FILEOP_FLAGS FOF_ALLOWUNDO = 0x0040;
inline constexpr FILEOP_FLAGS FOF_FILESONLY = 0x0080;
inline constexpr FILEOP_FLAGS FOF_SIMPLEPROGRESS = 0x0100;
inline constexpr FILEOP_FLAGS FOF_NOCONFIRMMKDIR = 0x0200;
inline constexpr FILEOP_FLAGS FOF_NOERRORUI = 0x0400;

// Results beyond the Win32 error codes of the single copies.
inline constexpr int DE_SAMEFILE = 0x71;
inline constexpr int DE_DESTSUBTREE = 0x76;
inline constexpr int DE_INVALIDFILES = 0x7C;

struct SHFILEOPSTRUCTW {
    HWND hwnd;
    UINT wFunc;
    PCZZWSTR pFrom;
    PCZZWSTR pTo;
    FILEOP_FLAGS fFlags;
    BOOL fAnyOperationsAborted;
    void* hNameMappings;
    const wchar_t* lpszProgressTitle;
};
using LPSHFILEOPSTRUCTW = SHFILEOPSTRUCTW*;

// 0 when every item was copied. Stops at the first failure and answers its
// Win32 error code, DE_SAMEFILE for a file copied onto itself, DE_DESTSUBTREE
// for a folder copied into itself, DE_INVALIDFILES for an empty list. A link
// to a folder met inside a folder or by a mask is not followed (it may lead
// back up the tree): the rest is copied and the answer is
// ERROR_CANT_RESOLVE_FILENAME. Only FO_COPY is offered, without
// FOF_RENAMEONCOLLISION and FOF_WANTMAPPINGHANDLE: anything else answers
// ERROR_NOT_SUPPORTED.
int SHFileOperationW(LPSHFILEOPSTRUCTW operation);
