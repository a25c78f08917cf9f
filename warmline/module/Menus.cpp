#include "warmline/module/Menus.h"

#include "platform/acad/PartialMenus.h"
#include "platform/ed/CommandLine.h"
#include "plinth/menus/AcMenuBar.h"
#include "warmline/shell/Folders.h"

namespace wl {

namespace {

CString MenuFile() { return g_menuFolder.GetPath() + L"WL(AutoCAD 2014).cuix"; }

void ReloadPartialMenu() {
    acedUnloadPartialMenu(MenuFile().GetString());
    if (!acedLoadPartialMenu(MenuFile().GetString()))
        acutPrintf(L"\nНе удалось загрузить главное меню программы!");
}

}  // namespace

void LoadMenus(bool bundleMode) {
    if (!bundleMode) ReloadPartialMenu();
}

void RestorePartialMenu() {
    if (!CUtlAcMenuBar::IsMenuGroupLoaded(L"КАЛОРИС")) ReloadPartialMenu();
}

void UnloadMenus(bool bundleMode) {
    if (!bundleMode) UnloadPartialMenu();
}

void UnloadPartialMenu() {
    if (!acedUnloadPartialMenu(MenuFile().GetString()))
        acutPrintf(L"\nНе удалось выгрузить меню программы!");
}

}  // namespace wl
