#pragma once
// What the notebook's tree tells its parent window, and the record of a file dropped in it.

#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/ui/windows/Messages.h"

namespace kest::project {

// lParam: the selected item's kind.
inline constexpr UINT kExplorerContextMenuMessage = WM_USER + 1;
// lParam: the reflected TVN_SELCHANGED header.
inline constexpr UINT kExplorerSelChangedMessage = WM_USER + 2;
// lParam: the custom-draw record; the answer is the custom-draw result.
inline constexpr UINT kExplorerCustomDrawMessage = WM_USER + 3;
// Double click or Enter; lParam: the selected item's kind.
inline constexpr UINT kExplorerOpenMessage = WM_USER + 4;
// lParam: the new label text (const wchar_t*); the tree keeps the old label.
inline constexpr UINT kExplorerLabelEditedMessage = WM_USER + 5;
// lParam: the DropRecord; 0 lets the tree move the item, anything else leaves it be.
inline constexpr UINT kExplorerDropMessage = WM_USER + 6;
// Posted when the tree gets the keyboard focus.
inline constexpr UINT kExplorerFocusMessage = WM_USER + 7;

// A project file dragged onto another place of its project.
struct DropRecord {
    // Filters (or disk folders) from the project down to the file's parent, top first.
    std::vector<CString> sourcePath;
    // The same chain for where the file goes; it ends with the target filter.
    std::vector<CString> targetPath;
    CString fileName;
    CString projectName;
    // File items before the target among its siblings; -1 for the end of a filter or project.
    int position = -1;
};

}  // namespace kest::project
