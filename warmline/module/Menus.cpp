/*
 * Loads, restores and removes the partial menu and the default context menu. The menu is found by
 * two keys: the file path serves loading and unloading, the group name tells whether it is loaded,
 * so both must stay in step with the .cuix file. The bundle mode is looked at only in LoadMenus
 * and UnloadMenus; the other functions act in either mode.
 */
#include "warmline/module/Menus.h"

#include "platform/acad/PartialMenus.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/ObjectContextMenu.h"
#include "plinth/menus/AcMenuBar.h"
#include "warmline/module/ContextMenu.h"
#include "warmline/shell/Folders.h"

namespace wl {

namespace {

constexpr const wchar_t* kMenuGroup = L"КАЛОРИС";

CString MenuFile() { return g_menuFolder.GetPath() + L"WL(AutoCAD 2014).cuix"; }

}  // namespace

void ReloadPartialMenu() {
    // The result is ignored, since the menu may not be loaded yet.
    acedUnloadPartialMenu(MenuFile().GetString());
    if (!acedLoadPartialMenu(MenuFile().GetString()))
        acutPrintf(L"\nНе удалось загрузить главное меню программы!");
}

void LoadMenus(bool bundleMode, CContextMenu& contextMenu, const void* appId) {
    if (!bundleMode) ReloadPartialMenu();
    if (!acedAddDefaultContextMenu(&contextMenu, appId, L"Калорис"))
        acutPrintf(L"\nWL>Не удалось загрузить контекстное меню\n");
}

void RestorePartialMenu() {
    if (!CUtlAcMenuBar::IsMenuGroupLoaded(kMenuGroup)) ReloadPartialMenu();
}

void UnloadMenus(bool bundleMode, CContextMenu& contextMenu) {
    // Taken back in both modes, because LoadMenus offers it in both; the editor was given the
    // object's address, so this must come before the object goes.
    acedRemoveDefaultContextMenu(&contextMenu);
    if (!bundleMode) UnloadPartialMenu();
}

void UnloadPartialMenu() {
    // The quit and the unload of the plug-in both take the menu away: the second finds it
    // gone, which is no failure.
    if (!CUtlAcMenuBar::IsMenuGroupLoaded(kMenuGroup)) return;
    if (!acedUnloadPartialMenu(MenuFile().GetString()))
        acutPrintf(L"\nНе удалось выгрузить меню программы!");
}

}  // namespace wl
