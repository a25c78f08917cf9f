#pragma once
// Files dropped on a window: a window that accepts files (DragAcceptFiles) gets
// WM_DROPFILES with a drop handle from which it reads the paths and the point, and which it
// hands back with DragFinish (the layer frees one it keeps).

#include <string>
#include <vector>

#include "platform/ui/windows/Window.h"

struct KestDrop;
using HDROP = KestDrop*;

void DragAcceptFiles(HWND window, BOOL accept);
// The number of files for index 0xFFFFFFFF; else the length of that path without its end,
// copied (cut to fit, ended) when a buffer is given; 0 for no such file.
UINT DragQueryFileW(HDROP drop, UINT index, LPWSTR buffer, UINT size);
// The point of the drop in the window's client area; true when it lies inside it.
BOOL DragQueryPoint(HDROP drop, LPPOINT point);
void DragFinish(HDROP drop);
#define DragQueryFile DragQueryFileW

namespace platform::ui {

// The window that last began to accept files and still does and shows, or null.
HWND LastFileDropTarget();
// Drops the files on the window at a point of its client area; false when it does not
// accept files.
bool DropFiles(HWND window, const std::vector<std::wstring>& paths, POINT at);

}  // namespace platform::ui
