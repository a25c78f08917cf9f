#pragma once
// The plug-in's partial menu, "WL(AutoCAD 2014).cuix" in the menu folder. A bundle's menu
// is loaded by the bundle's own description, so outside the quit the plug-in leaves it alone
// in bundle mode.

namespace wl {

// Unloads the menu, whatever its state, and loads it again; a failure is printed.
void LoadMenus(bool bundleMode);
void UnloadMenus(bool bundleMode);
// The program is closing: the menu goes, in bundle mode too.
void UnloadPartialMenu();
// A new document: the menu is loaded again when its group "КАЛОРИС" went missing.
void RestorePartialMenu();

}  // namespace wl
