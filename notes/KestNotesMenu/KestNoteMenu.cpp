/*
 * Registers the note commands and the masked note's context menu when the module loads, and takes
 * them away when it unloads. Loading first makes sure that the notes module is present, because
 * the menu is attached to a class which that module registers. Messages from the host come in
 * through acrxEntryPoint and go to the single application object, which passes them on to its
 * handlers.
 */
#include "notes/KestNotesMenu/KestNoteMenu.h"

#include <memory>
#include <string>

#include "notes/KestNotes/KestMaskTNote.h"
#include "notes/KestNotesMenu/ModuleInstance.h"
#include "notes/KestNotesMenu/NoteCommands.h"
#include "notes/KestNotesMenu/TNoteContext.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/rx/DynamicLinker.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST";

// The context menu of the masked note while the module is loaded.
std::unique_ptr<CTNoteContext> g_pContext;
// The class it was registered for: KestNotes may be gone by the time the module unloads.
AcRxClass* g_pContextClass = nullptr;

// The folder of this module's file, with its last separator.
std::wstring ModuleFolder() {
    wchar_t path[260] = {};
    GetModuleFileNameW(NotesMenuInstance(), path, 260);
    return std::wstring(platform::SplitPath(path).folder);
}

// Looks for the notes module beside this one, by full path, so the result does not depend on the
// current folder. A module already loaded counts as success.
bool LoadNotesModule() {
    const std::wstring notes = ModuleFolder() + L"KestNotes.dbx";
    if (acrxDynamicLinker->isModuleLoaded(notes.c_str())) return true;
    return acrxLoadModule(notes.c_str(), false, false);
}

}  // namespace

CKestNoteMenu::CKestNoteMenu() : AcRxArxApp(true, true, &NotesMenuInstance) {}

AcRx::AppRetCode CKestNoteMenu::On_kInitAppMsg(void* pkt) {
    // Has to come first: without the module there is no class to attach the menu to. On failure
    // nothing has been registered yet, so there is nothing to undo.
    if (!LoadNotesModule()) return AcRx::kRetError;
    const AcRx::AppRetCode result = AcRxArxApp::On_kInitAppMsg(pkt);
    AddCommands();
    g_pContext = std::make_unique<CTNoteContext>();
    g_pContextClass = KestMaskTNote::desc();
    // A menu that cannot be added is only reported, and the commands stay available.
    if (!acedAddObjectContextMenu(g_pContextClass, g_pContext.get(), pkt))
        acutPrintf(L"\nTEV>Не удалось загрузить контекстное меню для выноски\n");
    return result;
}

AcRx::AppRetCode CKestNoteMenu::On_kUnloadAppMsg(void* pkt) {
    // The host was given a bare pointer to the menu, so it must let go of it before the object is
    // destroyed.
    acedRemoveObjectContextMenu(g_pContextClass, g_pContext.get());
    g_pContext.reset();
    g_pContextClass = nullptr;
    const AcRx::AppRetCode result = AcRxArxApp::On_kUnloadAppMsg(pkt);
    RemoveCommands();
    return result;
}

void CKestNoteMenu::AddCommands() {
    for (const kest::notesmenu::NoteCommand& command : kest::notesmenu::NoteCommands())
        acedRegCmds->addCommand(kGroup, command.globalName, command.localName, command.flags,
                                command.function, nullptr, -1, NotesMenuInstance());
}

void CKestNoteMenu::RemoveCommands() {
    // Walks the same list under the same group as AddCommands, so each command added there is
    // removed here.
    for (const kest::notesmenu::NoteCommand& command : kest::notesmenu::NoteCommands())
        acedRegCmds->removeCmd(kGroup, command.globalName);
}

namespace {

CKestNoteMenu theApp;

}  // namespace

// Exported under its plain C name, because the host looks the entry point up by that name.
extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    return theApp.acrxEntryPoint(msg, appId);
}
