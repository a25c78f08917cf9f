#pragma once
// The shell's browse-for-folder dialog, answered through the interaction
// service. The chosen item comes back as an item list that the caller frees
// with CoTaskMemFree; its file-system path is read with SHGetPathFromIDListW.
// A queued answer of an empty path stands for an item without one (such as
// the desktop's "computer"); a path that is no existing folder is refused.

#include "platform/base/files/MaxPath.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/system/Types.h"

struct ITEMIDLIST;
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;
using PIDLIST_ABSOLUTE = ITEMIDLIST*;
using PCIDLIST_ABSOLUTE = const ITEMIDLIST*;

inline constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001;
inline constexpr UINT BIF_EDITBOX = 0x0010;
inline constexpr UINT BIF_NEWDIALOGSTYLE = 0x0040;
inline constexpr UINT BIF_USENEWUI = BIF_NEWDIALOGSTYLE | BIF_EDITBOX;

// The parts of the Win32 request that the layer's dialog uses.
struct BROWSEINFOW {
    HWND hwndOwner;
    PCIDLIST_ABSOLUTE pidlRoot;
    LPWSTR pszDisplayName;  // MAX_PATH characters: receives the item's name
    LPCWSTR lpszTitle;
    UINT ulFlags;
    int iImage;
};
using LPBROWSEINFOW = BROWSEINFOW*;

// Null when cancelled. With BIF_RETURNONLYFSDIRS an item without a path is refused.
PIDLIST_ABSOLUTE SHBrowseForFolderW(LPBROWSEINFOW info);
// FALSE, with an empty text, for an item without a file-system path or one
// longer than MAX_PATH - 1 characters.
BOOL SHGetPathFromIDListW(PCIDLIST_ABSOLUTE item, LPWSTR path);
