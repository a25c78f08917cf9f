#pragma once
// The plug-in's default context menu, of a right-click with nothing selected: each item types
// one of the plug-in's commands into the current drawing.

#include "platform/ed/ObjectContextMenu.h"
#include "platform/ui/menus/Menu.h"

namespace wl {

class CContextMenu : public AcEdUIContext {
public:
    CContextMenu();
    CContextMenu(const CContextMenu&) = delete;
    CContextMenu& operator=(const CContextMenu&) = delete;

    // The menu's handle, as the editor takes it; null when there is no menu.
    void* getMenuContext(const AcRxClass* pClass, const AcDbObjectIdArray& ids) override;
    void onCommand(Adesk::UInt32 cmdIndex) override;

private:
    CMenu m_menu;
    // The handle last handed to the editor.
    HMENU m_handle = nullptr;
};

}  // namespace wl
