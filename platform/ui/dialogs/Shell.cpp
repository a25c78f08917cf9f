/*
 * Presents folders on disk as shell folders, turning paths into item lists and back. NewList packs
 * path components into one task-memory block, Components unpacks them and Resolve joins them to a
 * base folder, so a list has a meaning only with the folder it is relative to. A client starts
 * from SHGetDesktopFolder, gets lists from EnumObjects or ParseDisplayName and passes one to
 * BindToObject for the next DiskFolder. SHGetFileInfoW and SHGetSpecialFolderLocation use lists
 * relative to the desktop, whose location is worked out anew on each call.
 */
#include "platform/ui/dialogs/Shell.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <vector>

#include "platform/base/files/DiskPath.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/system/SystemMemory.h"
#include "platform/ui/dialogs/ShellIcons.h"
#include "platform/ui/dialogs/ShellTypeName.h"
#include "platform/ui/windows/ImageList.h"

const IID IID_IShellFolder = {
    0x000214E6, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

namespace {

namespace fs = std::filesystem;

std::wstring& desktopOverride() {
    static std::wstring folder;
    return folder;
}

fs::path Desktop() { return fs::path(platform::ui::DesktopFolder()); }

// The path components an item list holds, in order.
std::vector<std::string> Components(LPCITEMIDLIST list) {
    std::vector<std::string> parts;
    for (const BYTE* at = reinterpret_cast<const BYTE*>(list); at != nullptr;) {
        USHORT size = 0;
        // An id of odd length leaves the next count at an odd address, so the count is copied out
        // rather than read through a USHORT pointer.
        std::memcpy(&size, at, sizeof size);
        // The count includes its own two bytes. Stopping below 2 ends the walk at the closing zero
        // and keeps the subtraction below from wrapping.
        if (size < sizeof size) break;
        parts.emplace_back(reinterpret_cast<const char*>(at + sizeof size), size - sizeof size);
        at += size;
    }
    return parts;
}

// A null or empty list resolves to the base itself. A part with a leading slash replaces what was
// gathered so far, which brings back an item stored as one absolute id.
fs::path Resolve(const fs::path& base, LPCITEMIDLIST list) {
    fs::path path = base;
    for (const std::string& part : Components(list))
        path = part.starts_with('/') ? fs::path(part) : path / part;
    return path;
}

// Each id is 2 bytes of count plus its text, and a zero count closes the list: "a" and "bc" become
// 3 a 4 b c 0, 9 bytes in all. The caller owns the block; null means the allocation failed.
LPITEMIDLIST NewList(const std::vector<std::string>& parts) {
    std::size_t bytes = sizeof(USHORT);
    for (const std::string& part : parts) bytes += sizeof(USHORT) + part.size();
    auto* block = static_cast<BYTE*>(CoTaskMemAlloc(bytes));
    if (block == nullptr) return nullptr;
    BYTE* at = block;
    for (const std::string& part : parts) {
        const auto size = static_cast<USHORT>(sizeof(USHORT) + part.size());
        std::memcpy(at, &size, sizeof size);
        std::memcpy(at + sizeof size, part.data(), part.size());
        at += size;
    }
    const USHORT end = 0;
    std::memcpy(at, &end, sizeof end);
    return reinterpret_cast<LPITEMIDLIST>(block);
}

// The item list of a path as the desktop sees it.
LPITEMIDLIST ListOfPath(const fs::path& base, const fs::path& path) {
    // This compares text only and touches no disk. With the base /d, /d/a/b gives the ids a and b,
    // /d itself gives a lone dot and so an empty list, and /e gives ../e, which is stored whole as
    // /e.
    const fs::path relative = path.lexically_relative(base);
    std::vector<std::string> parts;
    if (relative.empty() || *relative.begin() == "..") {
        parts.push_back(path.lexically_normal().string());
    } else {
        for (const fs::path& part : relative)
            if (part != ".") parts.push_back(part.string());
    }
    return NewList(parts);
}

bool Hidden(const fs::path& entry) { return entry.filename().string().starts_with('.'); }

// Stops at the first visible subfolder. A folder that cannot be read counts as having none.
bool HasSubfolder(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (!Hidden(it->path()) && it->is_directory(error)) return true;
    return false;
}

LPWSTR TaskText(const std::wstring& text) {
    auto* copy = static_cast<LPWSTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(wchar_t)));
    if (copy != nullptr) std::wmemcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

int CompareNoCase(const std::wstring& a, const std::wstring& b) {
    const std::size_t count = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < count; ++i) {
        const wint_t x = std::towlower(a[i]);
        const wint_t y = std::towlower(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// The one instance is a static in SHGetMalloc, so the reference counts are fixed at 1 and Release
// destroys nothing.
class TaskAllocator : public IMalloc {
public:
    HRESULT QueryInterface(REFIID, void** object) override {
        if (object != nullptr) *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    void* Alloc(std::size_t bytes) override { return CoTaskMemAlloc(bytes); }
    void* Realloc(void* block, std::size_t bytes) override {
        void* moved = CoTaskMemAlloc(bytes);
        if (moved != nullptr && block != nullptr) std::memcpy(moved, block, bytes);
        CoTaskMemFree(block);
        return moved;
    }
    void Free(void* block) override { CoTaskMemFree(block); }
};

// The count starts at 1 for the creator. Drop returns the result of its own decrement, so just one
// of several threads sees zero and deletes the object.
class RefCounted {
public:
    ULONG Add() { return ++m_count; }
    ULONG Drop() { return --m_count; }

private:
    std::atomic<ULONG> m_count{1};
};

class ItemEnumeration final : public IEnumIDList {
public:
    explicit ItemEnumeration(std::vector<std::string> names) : m_names(std::move(names)) {}
    HRESULT QueryInterface(REFIID, void** object) override {
        if (object != nullptr) *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return m_references.Add(); }
    ULONG Release() override {
        const ULONG left = m_references.Drop();
        if (left == 0) delete this;
        return left;
    }
    // Each list handed out is newly allocated and the caller's to free. The position is kept
    // between calls: with three names, Next(2) gives two and S_OK, then Next(2) gives one and
    // S_FALSE.
    HRESULT Next(ULONG count, LPITEMIDLIST* items, ULONG* fetched) override {
        ULONG given = 0;
        while (given < count && m_next < m_names.size())
            items[given++] = NewList({m_names[m_next++]});
        if (fetched != nullptr) *fetched = given;
        return given == count ? S_OK : S_FALSE;
    }

private:
    RefCounted m_references;
    std::vector<std::string> m_names;
    std::size_t m_next = 0;
};

class DiskFolder final : public IShellFolder {
public:
    explicit DiskFolder(fs::path folder) : m_folder(std::move(folder)) {}

    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        *object = nullptr;
        if (!(iid == IID_IShellFolder)) return E_NOINTERFACE;
        AddRef();
        *object = static_cast<IShellFolder*>(this);
        return S_OK;
    }
    ULONG AddRef() override { return m_references.Add(); }
    ULONG Release() override {
        const ULONG left = m_references.Drop();
        if (left == 0) delete this;
        return left;
    }

    HRESULT ParseDisplayName(HWND, void*, LPWSTR name, ULONG* eaten, LPITEMIDLIST* item,
                             ULONG* attributes) override {
        if (name == nullptr || item == nullptr) return E_INVALIDARG;
        const fs::path path = fs::path(platform::WideToUtf8(name)).lexically_normal();
        std::error_code error;
        // A path that does not exist is refused before the item is written, so the caller's
        // pointer keeps its old value.
        if (!fs::exists(path, error)) return E_INVALIDARG;
        *item = ListOfPath(m_folder, path);
        if (eaten != nullptr) *eaten = static_cast<ULONG>(std::wcslen(name));
        // The caller passes in a mask of the attributes it asks about and gets back those of them
        // the path has.
        if (attributes != nullptr) *attributes &= AttributesOf(path);
        return *item != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    HRESULT EnumObjects(HWND, DWORD flags, IEnumIDList** items) override {
        if (items == nullptr) return E_INVALIDARG;
        std::vector<std::string> names;
        std::error_code error;
        // Names keep the order in which the file system yields them; a caller that wants them
        // sorted can use CompareIDs.
        for (fs::directory_iterator it(m_folder, error), end; !error && it != end;
             it.increment(error)) {
            if (Hidden(it->path()) && (flags & SHCONTF_INCLUDEHIDDEN) == 0) continue;
            const bool folder = it->is_directory(error);
            if ((folder && (flags & SHCONTF_FOLDERS) != 0) ||
                (!folder && (flags & SHCONTF_NONFOLDERS) != 0))
                names.push_back(it->path().filename().string());
        }
        if (error) return E_FAIL;
        *items = new ItemEnumeration(std::move(names));
        return S_OK;
    }

    // A list of several ids binds straight to the deepest one, and an empty list to this same
    // folder. The new object's first reference belongs to the caller.
    HRESULT BindToObject(LPCITEMIDLIST item, void*, REFIID iid, void** folder) override {
        if (folder == nullptr) return E_POINTER;
        *folder = nullptr;
        if (!(iid == IID_IShellFolder)) return E_NOINTERFACE;
        const fs::path path = Resolve(m_folder, item);
        std::error_code error;
        if (!fs::is_directory(path, error)) return E_INVALIDARG;
        *folder = static_cast<IShellFolder*>(new DiskFolder(path));
        return S_OK;
    }

    HRESULT CompareIDs(LPARAM, LPCITEMIDLIST first, LPCITEMIDLIST second) override {
        const std::wstring a = platform::Utf8ToWide(Resolve(m_folder, first).string());
        const std::wstring b = platform::Utf8ToWide(Resolve(m_folder, second).string());
        int order = CompareNoCase(a, b);
        // Paths that differ only in case still get a fixed order, which leaves 0 for identical
        // ones.
        if (order == 0) order = a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
        // An order of -1 becomes 0x0000FFFF, still a success code, and the caller gets -1 back by
        // casting the low 16 bits to SHORT. Casting -1 directly would give 0xFFFFFFFF, a failure.
        return static_cast<HRESULT>(static_cast<USHORT>(static_cast<SHORT>(order)));
    }

    // Keeps the bits of the caller's mask that all the items share. One missing item has no
    // attributes and so clears the whole mask; with no items the mask comes back unchanged.
    HRESULT GetAttributesOf(UINT count, LPCITEMIDLIST* items, ULONG* attributes) override {
        if (attributes == nullptr || (count > 0 && items == nullptr)) return E_INVALIDARG;
        ULONG common = *attributes;
        for (UINT i = 0; i < count; ++i) common &= AttributesOf(Resolve(m_folder, items[i]));
        *attributes = common;
        return S_OK;
    }

    // The parsing form is the full path. Otherwise the desktop shows as "Desktop", whatever its
    // folder on disk is called, and other items show their last path component.
    HRESULT GetDisplayNameOf(LPCITEMIDLIST item, DWORD flags, STRRET* name) override {
        if (name == nullptr) return E_INVALIDARG;
        const fs::path path = Resolve(m_folder, item);
        std::wstring text;
        if ((flags & SHGDN_FORPARSING) != 0)
            text = platform::Utf8ToWide(path.string());
        else if (path == Desktop())
            text = L"Desktop";
        else
            text = platform::Utf8ToWide(path.filename().string());
        name->uType = STRRET_WSTR;
        name->pOleStr = TaskText(text);
        return name->pOleStr != nullptr ? S_OK : E_OUTOFMEMORY;
    }

private:
    // Works out the full set whatever the caller's mask, so asking about a directory also searches
    // its entries for a subfolder.
    static ULONG AttributesOf(const fs::path& path) {
        std::error_code error;
        if (!fs::exists(path, error)) return 0;
        ULONG attributes = SFGAO_FILESYSTEM;
        if (fs::is_directory(path, error)) {
            attributes |= SFGAO_FOLDER;
            if (HasSubfolder(path)) attributes |= SFGAO_HASSUBFOLDER;
        }
        return attributes;
    }

    RefCounted m_references;
    fs::path m_folder;
};

bool DriveRoot(const std::wstring& path) {
    return path.size() == 3 && std::iswalpha(path[0]) && path[1] == L':' &&
           (path[2] == L'\\' || path[2] == L'/');
}

}  // namespace

namespace platform::ui {

// An empty text removes the override, and DesktopFolder goes back to the environment.
void SetDesktopFolder(const std::wstring& folder) { desktopOverride() = folder; }

std::wstring DesktopFolder() {
    if (!desktopOverride().empty()) return desktopOverride();
    if (const char* folder = std::getenv("KEST_DESKTOP_DIR"); folder != nullptr && *folder != 0)
        return platform::Utf8ToWide(folder);
    const char* home = std::getenv("HOME");
    return platform::Utf8ToWide((fs::path(home != nullptr ? home : "/") / "Desktop").string());
}

}  // namespace platform::ui

HRESULT SHGetMalloc(LPMALLOC* allocator) {
    static TaskAllocator instance;
    if (allocator == nullptr) return E_INVALIDARG;
    *allocator = &instance;
    return S_OK;
}

HRESULT SHGetDesktopFolder(IShellFolder** folder) {
    if (folder == nullptr) return E_INVALIDARG;
    *folder = new DiskFolder(Desktop());
    return S_OK;
}

HRESULT SHGetSpecialFolderLocation(HWND, int csidl, LPITEMIDLIST* item) {
    if (item == nullptr) return E_INVALIDARG;
    *item = nullptr;
    fs::path path;
    switch (csidl) {
        case CSIDL_DESKTOP:
            *item = NewList({});
            return *item != nullptr ? S_OK : E_OUTOFMEMORY;
        case CSIDL_DESKTOPDIRECTORY:
            // This path is stored below as a single id, because ListOfPath would give an empty
            // list for it, the same answer as CSIDL_DESKTOP.
            path = Desktop();
            break;
        case CSIDL_PERSONAL:
            if (const char* documents = std::getenv("KEST_DOCUMENTS_DIR");
                documents != nullptr && *documents != 0)
                path = documents;
            else if (const char* home = std::getenv("HOME"))
                path = fs::path(home) / "Documents";
            break;
        default:
            return E_INVALIDARG;
    }
    *item = path == Desktop() ? NewList({path.string()}) : ListOfPath(Desktop(), path);
    return *item != nullptr ? S_OK : E_OUTOFMEMORY;
}

DWORD_PTR SHGetFileInfoW(LPCWSTR path, DWORD, SHFILEINFOW* info, UINT, UINT flags) {
    fs::path item;
    bool drive = false;
    if ((flags & SHGFI_PIDL) != 0) {
        // Under this flag the pointer is an item list and not text, so the flag is tested before
        // anything reads the path as characters. A null list means the desktop.
        item = Resolve(Desktop(), reinterpret_cast<LPCITEMIDLIST>(path));
    } else if (path != nullptr && DriveRoot(path)) {
        drive = true;
    } else if (path != nullptr) {
        item = fs::path(platform::DiskPath(path));
    } else {
        return 0;
    }
    std::error_code error;
    // A drive root is answered from its text alone, without a look at the disk.
    if (!drive && !fs::exists(item, error)) return 0;
    const bool desktop = !drive && item == Desktop();
    const bool folder = !drive && fs::is_directory(item, error);
    int icon = platform::ui::ExtensionIcon(platform::Utf8ToWide(item.filename().string()));
    if (drive)
        icon = platform::ui::kDriveIcon;
    else if (desktop)
        icon = platform::ui::kDesktopIcon;
    else if (folder)
        icon = (flags & SHGFI_OPENICON) != 0 ? platform::ui::kOpenFolderIcon
                                             : platform::ui::kFolderIcon;
    if (info != nullptr) {
        info->iIcon = icon;
        if ((flags & SHGFI_DISPLAYNAME) != 0) {
            const std::wstring name = desktop ? L"Desktop"
                                      : drive ? std::wstring(path)
                                              : platform::Utf8ToWide(item.filename().string());
            // wcsncpy adds no terminator to a name of 259 characters or more. The text then ends
            // at the zero which SHFILEINFOW's initialiser put in the last element, so that element
            // must still be zero.
            std::wcsncpy(info->szDisplayName, name.c_str(), 259);
        }
        if ((flags & SHGFI_TYPENAME) != 0 && !drive && !desktop)
            std::wcsncpy(
                info->szTypeName,
                platform::ui::ShellTypeName(platform::Utf8ToWide(item.string()), folder).c_str(),
                79);
    }
    if ((flags & SHGFI_SYSICONINDEX) != 0)
        return reinterpret_cast<DWORD_PTR>(
            platform::ui::SystemImageList((flags & SHGFI_SMALLICON) != 0));
    return 1;
}
