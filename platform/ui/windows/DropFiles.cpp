/*
 * Delivers dropped files to a window as WM_DROPFILES and answers the handler's questions about
 * them. DropFiles registers each drop in LiveDrops while its message is handled, and the query
 * functions look the handle up there before they follow it, so a finished handle gives 0 or FALSE.
 */
#include "platform/ui/windows/DropFiles.h"

#include <algorithm>
#include <cwchar>
#include <memory>
#include <set>

struct KestDrop {
    std::vector<std::wstring> paths;
    POINT point{0, 0};
    bool inside = true;
};

namespace {

std::set<HDROP>& LiveDrops() {
    static std::set<HDROP> drops;
    return drops;
}

// In the order they began to accept files.
std::vector<HWND>& Accepting() {
    static std::vector<HWND> windows;
    return windows;
}

// The style bit decides, not the list of accepting windows, so a destroyed window still in that
// list is passed over.
bool Accepts(HWND window) {
    return IsWindow(window) && (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0;
}

}  // namespace

void DragAcceptFiles(HWND window, BOOL accept) {
    if (!IsWindow(window)) return;
    const LONG style = GetWindowLongW(window, GWL_EXSTYLE);
    SetWindowLongW(window, GWL_EXSTYLE,
                   accept ? style | static_cast<LONG>(WS_EX_ACCEPTFILES)
                          : style & ~static_cast<LONG>(WS_EX_ACCEPTFILES));
    // Removed first, so a window that accepts again moves to the end instead of being listed
    // twice.
    std::erase(Accepting(), window);
    if (accept) Accepting().push_back(window);
}

UINT DragQueryFileW(HDROP drop, UINT index, LPWSTR buffer, UINT size) {
    if (!LiveDrops().contains(drop)) return 0;
    if (index == 0xFFFFFFFF) return static_cast<UINT>(drop->paths.size());
    if (index >= drop->paths.size()) return 0;
    const std::wstring& path = drop->paths[index];
    if (buffer == nullptr || size == 0) return static_cast<UINT>(path.size());
    // One place is kept for the terminator: a path of 10 characters in a buffer of 4 gives 3
    // characters and returns 3.
    const std::size_t count = std::min<std::size_t>(path.size(), size - 1);
    std::wmemcpy(buffer, path.c_str(), count);
    buffer[count] = 0;
    return static_cast<UINT>(count);
}

BOOL DragQueryPoint(HDROP drop, LPPOINT point) {
    if (!LiveDrops().contains(drop) || point == nullptr) return FALSE;
    *point = drop->point;
    return drop->inside ? TRUE : FALSE;
}

void DragFinish(HDROP drop) {
    // The handler may have finished the drop before DropFiles does; erase then returns 0 and
    // nothing is deleted twice.
    if (LiveDrops().erase(drop) != 0) delete drop;
}

namespace platform::ui {

HWND LastFileDropTarget() {
    const std::vector<HWND>& windows = Accepting();
    const auto found = std::find_if(windows.rbegin(), windows.rend(), [](HWND window) {
        return Accepts(window) && IsWindowVisible(window);
    });
    return found != windows.rend() ? *found : nullptr;
}

bool DropFiles(HWND window, const std::vector<std::wstring>& paths, POINT at) {
    if (!Accepts(window)) return false;
    RECT client{0, 0, 0, 0};
    GetClientRect(window, &client);
    // The right and bottom edges lie outside: in a client area 100 wide, x = 99 is inside and x =
    // 100 is not.
    auto* drop = new KestDrop{
        paths, at, at.x >= 0 && at.y >= 0 && at.x < client.right && at.y < client.bottom};
    LiveDrops().insert(drop);
    // SendMessageW returns once the handler is done, so the handle is good only during the
    // message.
    SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    DragFinish(drop);
    return true;
}

}  // namespace platform::ui
