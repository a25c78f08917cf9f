#pragma once
// The rows of the project error palette of the plug-in loaded into the test program, read
// from its window as the user sees them: the text in the first column, the title in the
// second.

#include <string>
#include <vector>

#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/windows/Window.h"

namespace warmlinetest {

struct ErrorRow {
    std::wstring text;
    std::wstring title;
};

inline std::wstring ListItemText(HWND list, int item, int column) {
    wchar_t buffer[2048] = {};
    LVITEMW request;
    request.iSubItem = column;
    request.pszText = buffer;
    request.cchTextMax = 2048;
    SendMessageW(list, LVM_GETITEMTEXT, static_cast<WPARAM>(item),
                 reinterpret_cast<LPARAM>(&request));
    return buffer;
}

inline void CollectListRows(HWND window, std::vector<ErrorRow>& rows) {
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[64] = {};
        GetClassNameW(child, name, 64);
        if (std::wstring(name) == WC_LISTVIEW) {
            const int count = static_cast<int>(SendMessageW(child, LVM_GETITEMCOUNT, 0, 0));
            for (int item = 0; item < count; ++item)
                rows.push_back({ListItemText(child, item, 0), ListItemText(child, item, 1)});
        }
        CollectListRows(child, rows);
    }
}

// Empty while the palettes do not exist.
inline std::vector<ErrorRow> ErrorPaletteRows() {
    std::vector<ErrorRow> rows;
    if (HWND set = FindWindowW(nullptr, L"Блокнот проектов")) CollectListRows(set, rows);
    return rows;
}

}  // namespace warmlinetest
