#pragma once
// Loads a plug-in's partial menu (its menu group with pop-up menus and toolbars) into the
// drawing program and unloads it again, through the program's automation objects.

#include "platform/base/strings/CString.h"

class CUtlAcMenuBar {
public:
    CUtlAcMenuBar() = default;
    CUtlAcMenuBar& operator=(const CUtlAcMenuBar&) { return *this; }

    // Loads the group from `menuFolder` + `menuFileName` when it is not loaded, puts its
    // pop-up menus on the menu bar before the bar's last two menus, and shows its toolbars.
    // False when no drawing is open or an automation call fails; prints nothing.
    bool LoadMenuW(const CString& menuFolder, const CString& menuGroupName,
                   const CString& menuFileName);
    // Hides the group's toolbars, takes its menu off the bar and unloads the group. True
    // when the group is not loaded; a failing call is printed and gives false.
    bool UnloadMenu(const CString& menuFolder, const CString& menuGroupName,
                    const CString& menuFileName);
    // A group of that name (case ignored) is loaded; false too when the program's automation
    // objects cannot be reached.
    static bool IsMenuGroupLoaded(const CString& menuGroupName);
};
