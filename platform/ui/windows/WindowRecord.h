#pragma once
// The record behind a window handle; only the layer itself reads it.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/windows/Gdi.h"
#include "platform/ui/windows/Window.h"

struct KestWindow {
    std::wstring className;
    std::wstring text;
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT id = 0;
    HWND parent = nullptr;
    HWND owner = nullptr;
    RECT rect;  // in the parent's client coordinates
    std::vector<HWND> children;
    WNDPROC procedure = nullptr;
    WNDPROC classProcedure = nullptr;
    std::unique_ptr<platform::ui::ControlState> control;
    HFONT font = nullptr;
    HICON icons[2] = {nullptr, nullptr};  // small, big
    LONG_PTR userData = 0;
    CWnd* permanent = nullptr;
    std::shared_ptr<CWnd> temporary;
    int invalidations = 0;
    // Off between WM_SETREDRAW FALSE and TRUE: the window is not painted.
    bool redraw = true;
    int scrollPos[2] = {0, 0};
    std::vector<platform::ui::DrawnItem> painted;  // what the last WM_PAINT drew
    std::vector<platform::ui::DrawnItem> drawnOutsidePaint;
    bool destroying = false;
    // Made by the first GetSystemMenu, destroyed with the window.
    HMENU systemMenu = nullptr;
};

namespace platform::ui {

// Drops the focus and capture a destroyed window held.
void ForgetWindowInput(HWND window);

}  // namespace platform::ui
