/*
 * Shows a note's options as check marks and turns a picked item into a command. getMenuContext
 * refreshes the marks from the note each time, and onCommand reads them back to choose between the
 * set and erase commands, so it depends on getMenuContext having run for the same note just
 * before.
 */
#include "notes/KestNotesMenu/TNoteContext.h"

#include "notes/KestNotes/KestMaskTNote.h"
#include "notes/KestNotesMenu/NoteOptions.h"
#include "notes/KestNotesMenu/resource.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/DocManager.h"

using kest::notesmenu::NoteOption;
using kest::notesmenu::NoteOptions;

CTNoteContext::CTNoteContext() : m_pMenu(std::make_unique<CMenu>()) {
    m_pMenu->LoadMenu(IDR_TNOTE_CONTEXT_MENU);
}

void* CTNoteContext::getMenuContext(const AcRxClass*, const AcDbObjectIdArray& ids) {
    if (ids.length() != 1) return nullptr;
    AcDbObjectPointer<KestMaskTNote> note(ids[0], AcDb::kForRead);
    CMenu* popup = m_pMenu->GetSubMenu(0);
    if (note.openStatus() != Acad::eOk || popup == nullptr) return nullptr;
    for (const NoteOption& option : NoteOptions())
        popup->CheckMenuItem(option.menuItem,
                             MF_BYCOMMAND | (option.isOn(*note) ? MF_CHECKED : MF_UNCHECKED));
    m_hMenu = popup->GetSafeHmenu();
    return m_hMenu;
}

void CTNoteContext::onCommand(Adesk::UInt32 cmdIndex) {
    for (const NoteOption& option : NoteOptions()) {
        if (option.menuItem != cmdIndex) continue;
        const bool checked = (m_pMenu->GetMenuState(cmdIndex, MF_BYCOMMAND) & MF_CHECKED) != 0;
        // The line break ends the command name as Enter would, so the command starts.
        const CString command = CString(checked ? option.eraseCommand : option.setCommand) + L"\n";
        acDocManager->sendStringToExecute(acDocManager->curDocument(), command, false, true, false);
        return;
    }
}
