#pragma once
// The shell namespace over folders on disk: the desktop is a folder (the test sets it),
// its items are the entries below it. Item identifier lists hold one path component per
// item id (UTF-8 after the byte count); an item outside the desktop is one id holding its
// absolute path. Memory the shell hands out comes from the task allocator (IMalloc).

#include <string>

#include "platform/base/interaction/FolderBrowser.h"
#include "platform/base/system/Guid.h"
#include "platform/base/system/HResult.h"
#include "platform/com/Unknown.h"
#include "platform/ui/windows/WinTypes.h"

struct SHITEMID {
    USHORT cb;
    BYTE abID[1];
};

struct ITEMIDLIST {
    SHITEMID mkid;
};

struct IMalloc : IUnknown {
    virtual void* Alloc(std::size_t bytes) = 0;
    virtual void* Realloc(void* block, std::size_t bytes) = 0;
    virtual void Free(void* block) = 0;
};
using LPMALLOC = IMalloc*;

struct IEnumIDList : IUnknown {
    // S_FALSE when fewer than `count` were left.
    virtual HRESULT Next(ULONG count, LPITEMIDLIST* items, ULONG* fetched) = 0;
};
using LPENUMIDLIST = IEnumIDList*;

inline constexpr UINT STRRET_WSTR = 0;
struct STRRET {
    UINT uType = STRRET_WSTR;
    LPWSTR pOleStr = nullptr;  // task memory the caller frees
};

inline constexpr DWORD SHGDN_NORMAL = 0x0000;
inline constexpr DWORD SHGDN_INFOLDER = 0x0001;
inline constexpr DWORD SHGDN_FORPARSING = 0x8000;

inline constexpr ULONG SFGAO_FOLDER = 0x20000000;
inline constexpr ULONG SFGAO_FILESYSTEM = 0x40000000;
inline constexpr ULONG SFGAO_HASSUBFOLDER = 0x80000000;

inline constexpr DWORD SHCONTF_FOLDERS = 0x0020;
inline constexpr DWORD SHCONTF_NONFOLDERS = 0x0040;
inline constexpr DWORD SHCONTF_INCLUDEHIDDEN = 0x0080;

struct IShellFolder : IUnknown {
    virtual HRESULT ParseDisplayName(HWND owner, void* bindContext, LPWSTR name, ULONG* eaten,
                                     LPITEMIDLIST* item, ULONG* attributes) = 0;
    virtual HRESULT EnumObjects(HWND owner, DWORD flags, IEnumIDList** items) = 0;
    virtual HRESULT BindToObject(LPCITEMIDLIST item, void* bindContext, REFIID iid,
                                 void** folder) = 0;
    // The order of two items in the low 16 bits of a success code (signed).
    virtual HRESULT CompareIDs(LPARAM how, LPCITEMIDLIST first, LPCITEMIDLIST second) = 0;
    virtual HRESULT GetAttributesOf(UINT count, LPCITEMIDLIST* items, ULONG* attributes) = 0;
    virtual HRESULT GetDisplayNameOf(LPCITEMIDLIST item, DWORD flags, STRRET* name) = 0;
};
using LPSHELLFOLDER = IShellFolder*;

extern const IID IID_IShellFolder;

HRESULT SHGetMalloc(LPMALLOC* allocator);
HRESULT SHGetDesktopFolder(IShellFolder** folder);

inline constexpr int CSIDL_DESKTOP = 0x0000;
inline constexpr int CSIDL_PERSONAL = 0x0005;
inline constexpr int CSIDL_DESKTOPDIRECTORY = 0x0010;
// The special folder as an item list of the desktop; E_INVALIDARG for folders the layer lacks.
HRESULT SHGetSpecialFolderLocation(HWND owner, int csidl, LPITEMIDLIST* item);

inline constexpr UINT SHGFI_SMALLICON = 0x0001;
inline constexpr UINT SHGFI_OPENICON = 0x0002;
inline constexpr UINT SHGFI_PIDL = 0x0008;
inline constexpr UINT SHGFI_ICON = 0x0100;
inline constexpr UINT SHGFI_DISPLAYNAME = 0x0200;
inline constexpr UINT SHGFI_SYSICONINDEX = 0x4000;

struct SHFILEINFOW {
    HICON hIcon = nullptr;
    int iIcon = 0;
    DWORD dwAttributes = 0;
    WCHAR szDisplayName[260] = {};
    WCHAR szTypeName[80] = {};
};

// With SHGFI_PIDL `path` is an item list of the desktop. With SHGFI_SYSICONINDEX the
// answer is the system image list (small or large); 0 for an item that does not exist.
DWORD_PTR SHGetFileInfoW(LPCWSTR path, DWORD attributes, SHFILEINFOW* info, UINT size, UINT flags);

namespace platform::ui {

// The folder the desktop shows: $KEST_DESKTOP_DIR, else ~/Desktop; a test sets its own.
void SetDesktopFolder(const std::wstring& folder);
std::wstring DesktopFolder();

// The system icons the layer hands out.
inline constexpr int kFileIcon = 0;
inline constexpr int kFolderIcon = 3;
inline constexpr int kOpenFolderIcon = 4;
inline constexpr int kDriveIcon = 8;
inline constexpr int kDesktopIcon = 34;

}  // namespace platform::ui
