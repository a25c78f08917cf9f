#pragma once
// The context menu of the masked note: for one selected note it shows the note's six
// options with check marks; an item picked sends the command that switches its option
// the other way to the current document.

#include <memory>

#include "platform/ed/ObjectContextMenu.h"
#include "platform/ui/menus/Menu.h"

class CTNoteContext : public AcEdUIContext {
public:
    // Loads the module's menu resource; its resources must be current or in the chain.
    CTNoteContext();

    void* getMenuContext(const AcRxClass* pClass, const AcDbObjectIdArray& ids) override;
    void onCommand(Adesk::UInt32 cmdIndex) override;

private:
    std::unique_ptr<CMenu> m_pMenu;
    HMENU m_hMenu = nullptr;
};
