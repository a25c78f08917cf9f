/*
 * Checks what loading and unloading the note menu plug-in does to the command registry and to the
 * list of loaded modules. The fixture loads the menu before a test and unloads it afterwards, so a
 * test begins with the commands registered. One test compares the registry with a table of names
 * and flags; the other takes the menu away and brings it back to show that the notes module
 * outlives it.
 */
#include <algorithm>

#include "notes/KestNotesMenu/tests/NoteMenuSession.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/ObjectContextMenu.h"

namespace {

using notesmenutest::MenuModule;
using notesmenutest::NoteMenuSession;

struct Registered {
    const wchar_t* global;
    const wchar_t* local;
    std::int32_t flags;
};

// Both tests walk this table: one expects a command behind each row, the other expects the global
// names to be gone once the menu is unloaded.
const Registered kCommands[] = {
    {L"TNOTE", L"ТВЫНОСКА", 1},
    {L"TNOTE_SET_BORDER", L"ТВЫНОСКА_УСТАНОВИТЬ_ГРАНИЦЫ", 2},
    {L"TNOTE_ERASE_BORDER", L"ТВЫНОСКА_УБРАТЬ_ГРАНИЦЫ", 2},
    {L"TNOTE_SET_MASK", L"ТВЫНОСКА_УСТАНОВИТЬ_МАСКУ", 2},
    {L"TNOTE_ERASE_MASK", L"ТВЫНОСКА_УБРАТЬ_МАСКУ", 2},
    {L"TNOTE_SET_ARROW", L"ТВЫНОСКА_УСТАНОВИТЬ_УКАЗАТЕЛЬ", 2},
    {L"TNOTE_ERASE_ARROW", L"ТВЫНОСКА_УБРАТЬ_УКАЗАТЕЛЬ", 2},
    {L"TNOTE_SET_AUTO_SHELF", L"ТВЫНОСКА_УСТАНОВИТЬ_ВЫРАВНИВАНИЕ", 2},
    {L"TNOTE_ERASE_AUTO_SHELF", L"ТВЫНОСКА_УБРАТЬ_ВЫРАВНИВАНИЕ", 2},
    {L"TNOTE_SET_ADD_POINT", L"ТВЫНОСКА_УСТАНОВИТЬ_ДОП_ТОЧКУ", 2},
    {L"TNOTE_ERASE_ADD_POINT", L"ТВЫНОСКА_УБРАТЬ_ДОП_ТОЧКУ", 2},
    {L"TNOTE_SET_SIMPLE", L"ТВЫНОСКА_УСТАНОВИТЬ_ОДНА_ПОЛКА", 2},
    {L"TNOTE_ERASE_SIMPLE", L"ТВЫНОСКА_УБРАТЬ_ОДНА_ПОЛКА", 2},
    {L"TNOTE_RECALC", L"ТВЫНОСКА_ПЕРЕСЧИТАТЬ", 2},
};

// Gives a count and not a yes or no, so that a second load would show as 2. The slash in the
// suffix makes the whole file name match, whatever folder the module came from.
size_t NotesModulesLoaded() {
    const std::vector<std::wstring> files = acrxDynamicLinker->loadedModules();
    return std::count_if(files.begin(), files.end(), [](const std::wstring& file) {
        return file.ends_with(L"/libKestNotes.so");
    });
}

class NoteMenuModule : public NoteMenuSession {};

TEST_F(NoteMenuModule, RegistersItsFourteenCommandsUnderKest) {
    for (const Registered& each : kCommands) {
        SCOPED_TRACE(platform::WideToUtf8(each.global));
        const AcEdCommand* command = acedRegCmds->lookupGlobalCmd(each.global);
        // Stops the test here on a missing command, since the next lines go through the pointer.
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(std::wstring(command->groupName()), L"KEST");
        EXPECT_EQ(std::wstring(command->localName()), each.local);
        EXPECT_EQ(command->commandFlags(), each.flags);
        // Compares pointers: both names must lead to one and the same command object, not to two
        // alike.
        EXPECT_EQ(acedRegCmds->lookupLocalCmd(each.local), command);
    }
    EXPECT_EQ(NotesModulesLoaded(), 1u);
}

TEST_F(NoteMenuModule, KestNotesLoadedBeforeIsNotLoadedAgainAndStaysAfterTheMenuGoes) {
    ASSERT_TRUE(acrxUnloadModule(MenuModule().c_str()));
    for (const Registered& each : kCommands)
        EXPECT_EQ(acedRegCmds->lookupGlobalCmd(each.global), nullptr);
    // The menu's own load brought the notes module in, and unloading the menu must not take it
    // along.
    ASSERT_EQ(NotesModulesLoaded(), 1u);
    // The notes module is loaded now, by name, as the main plug-in loads it.
    ASSERT_TRUE(acrxDynamicLinker->isModuleLoaded(L"KestNotes.dbx"));
    // The menu now finds the notes module already present, so the count has to stay at 1.
    ASSERT_TRUE(acrxLoadModule(MenuModule().c_str(), false));
    EXPECT_EQ(NotesModulesLoaded(), 1u);
    ASSERT_TRUE(acrxUnloadModule(MenuModule().c_str()));

    // Without the menu the notes still work: made, drawn, found by their class.
    EXPECT_EQ(acrxFindClassByDxfName(L"KESTMASKTNOTE"), KestMaskTNote::desc());
    const AcDbObjectId id = AddNote(AcGePoint2d(10, 20));
    AcDbObjectIdArray ids;
    ids.append(id);
    EXPECT_TRUE(platform::ed::ObjectContextsFor(ids).empty());
    AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForWrite);
    ASSERT_EQ(note.openStatus(), Acad::eOk);
    EXPECT_EQ(note->SetDrawBorder(true), Acad::eOk);
    EXPECT_TRUE(note->IsDrawBorder());
    note.close();
    // Puts the menu back as SetUp left it, so that TearDown has a loaded module to unload.
    ASSERT_TRUE(acrxLoadModule(MenuModule().c_str(), false));
}

}  // namespace
