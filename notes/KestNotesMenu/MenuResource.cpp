/*
 * Builds a one-popup menu from the rows of NoteOptions(), caption and id in table order, and
 * defines it for the given module under IDR_TNOTE_CONTEXT_MENU, the id that CTNoteContext loads.
 */
#include "notes/KestNotesMenu/MenuResource.h"

#include "notes/KestNotesMenu/NoteOptions.h"
#include "platform/ui/MenuResource.h"

void DefineNoteMenuResource(HINSTANCE module) {
    platform::ui::MenuTemplateItem popup;
    popup.text = L"contexTMaskMenu";
    for (const kest::notesmenu::NoteOption& option : kest::notesmenu::NoteOptions()) {
        platform::ui::MenuTemplateItem item;
        item.text = option.caption;
        item.id = option.menuItem;
        popup.popup.push_back(item);
    }
    platform::ui::MenuTemplate menu;
    menu.items.push_back(popup);
    platform::ui::DefineMenu(module, IDR_TNOTE_CONTEXT_MENU, menu);
}
