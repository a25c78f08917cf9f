/*
 * Offers the folder dialog through the interaction service and returns the chosen path in task
 * memory, from which SHGetPathFromIDListW reads it back. Both functions must agree on that form,
 * since an item is just the path's text behind a shell pointer type.
 */
#include "platform/base/interaction/FolderBrowser.h"

#include <algorithm>
#include <cwchar>
#include <string>

#include "platform/base/files/FileAttributes.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/system/SystemMemory.h"

// An item list is the item's path as a zero-ended text in task memory.

namespace {

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::wstring DisplayName(const std::wstring& path) {
    const std::wstring_view trimmed = platform::WithoutClosingSeparators(path);
    // When one character is left, as with the root /, it is the name itself, since splitting it
    // would leave no name.
    return std::wstring(trimmed.size() == 1 ? trimmed : platform::SplitPath(trimmed).name);
}

void CopyCut(const std::wstring& text, LPWSTR buffer) {
    const std::size_t length = std::min<std::size_t>(text.size(), MAX_PATH - 1);
    std::wmemcpy(buffer, text.c_str(), length);
    buffer[length] = 0;
}

}  // namespace

PIDLIST_ABSOLUTE SHBrowseForFolderW(LPBROWSEINFOW info) {
    if (info == nullptr) return nullptr;
    const bool pathsOnly = (info->ulFlags & BIF_RETURNONLYFSDIRS) != 0;
    platform::PathDialogRequest request;
    request.kind = platform::PathDialogKind::Folder;
    request.title = info->lpszTitle != nullptr ? info->lpszTitle : L"";
    const auto shown = platform::Interaction::instance().ShowPathDialog(
        request, [pathsOnly](const std::vector<std::wstring>& paths) {
            if (paths.size() != 1) return false;
            // An empty path passes only if the caller did not ask for file-system folders alone.
            return paths.front().empty() ? !pathsOnly : IsFolder(paths.front());
        });
    if (shown.result != IDOK) return nullptr;
    const std::wstring& path = shown.chosen.front();
    auto* item = static_cast<wchar_t*>(CoTaskMemAlloc((path.size() + 1) * sizeof(wchar_t)));
    if (item == nullptr) return nullptr;
    // The extra character copied is the closing zero, which the reader needs to find the end.
    std::wmemcpy(item, path.c_str(), path.size() + 1);
    if (info->pszDisplayName != nullptr) CopyCut(DisplayName(path), info->pszDisplayName);
    return reinterpret_cast<PIDLIST_ABSOLUTE>(item);
}

BOOL SHGetPathFromIDListW(PCIDLIST_ABSOLUTE item, LPWSTR path) {
    if (path == nullptr) return FALSE;
    // Emptied before the other checks, so those failures leave an empty text.
    path[0] = 0;
    if (item == nullptr) return FALSE;
    const auto* text = reinterpret_cast<const wchar_t*>(item);
    const std::size_t length = std::wcslen(text);
    // A path of MAX_PATH - 1 characters still fits, with its zero in the last place.
    if (length == 0 || length >= MAX_PATH) return FALSE;
    std::wmemcpy(path, text, length + 1);
    return TRUE;
}
