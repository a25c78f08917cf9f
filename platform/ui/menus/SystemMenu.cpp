#include "platform/ui/menus/SystemMenu.h"

#include "platform/ui/windows/WindowRecord.h"

HMENU GetSystemMenu(HWND window, BOOL revert) {
    if (!IsWindow(window)) return nullptr;
    if (revert) {
        if (window->systemMenu != nullptr) DestroyMenu(window->systemMenu);
        window->systemMenu = nullptr;
        return nullptr;
    }
    if (window->systemMenu == nullptr) {
        window->systemMenu = CreatePopupMenu();
        AppendMenuW(window->systemMenu, MF_STRING, SC_MOVE, L"Переместить");
        AppendMenuW(window->systemMenu, MF_STRING, SC_CLOSE, L"Закрыть\tAlt+F4");
    }
    return window->systemMenu;
}
