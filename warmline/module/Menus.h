#pragma once
// The plug-in's partial menu, "WL(AutoCAD 2014).cuix" in the menu folder, and its default
// context menu. A bundle's partial menu is loaded by the bundle's own description, so
// outside the quit the plug-in leaves it alone in bundle mode.

namespace wl {

class CContextMenu;

// Reloads the partial menu and offers the context menu for the application `appId`; each
// failure is printed.
void LoadMenus(bool bundleMode, CContextMenu& contextMenu, const void* appId);
void UnloadMenus(bool bundleMode, CContextMenu& contextMenu);
// Unloads the partial menu, whatever its state, and loads it again; a failure is printed.
void ReloadPartialMenu();
// The program is closing: the menu goes, in bundle mode too; a menu not loaded is left be.
void UnloadPartialMenu();
// A new document: the menu is loaded again when its group "КАЛОРИС" went missing.
void RestorePartialMenu();

}  // namespace wl
