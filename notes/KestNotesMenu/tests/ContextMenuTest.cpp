/*
 * Tests the note's context menu in a scripted drawing session. Notes are added and selected first;
 * then a right-click either runs in the session, with the result read from the printed text or the
 * note, or goes through RightClickPickFirst, after which the fixture's Sent takes the string
 * waiting for the command line. One test asks the registered context for its popup directly.
 * Together they follow a pick from check mark to command text to changed note.
 */
#include "notes/KestNotesMenu/tests/NoteMenuSession.h"
#include "platform/db/entities/MText.h"
#include "platform/ed/ObjectContextMenu.h"
#include "platform/ed/PendingInput.h"
#include "platform/ui/menus/Menu.h"

namespace {

using notesmenutest::NoteMenuSession;

class NoteContextMenu : public NoteMenuSession {
protected:
    // The text the right-click sends, and whether it asked for an echo or activation.
    platform::ed::PendingString Sent() {
        // A reference to the shared queue, so clear() below empties it for the next pick; a string
        // left there would break the size check.
        std::list<platform::ed::PendingString>& pending = platform::ed::pendingStrings();
        EXPECT_EQ(pending.size(), 1u);
        if (pending.empty()) return {};
        platform::ed::PendingString sent = pending.front();
        pending.clear();
        return sent;
    }
};

TEST_F(NoteContextMenu, OneNoteShowsItsSixOptionsCheckedAsTheNoteHasThem) {
    const AcDbObjectId id = AddNote(AcGePoint2d(10, 20));
    {
        // The inner block closes the note before the right-click; getMenuContext gives no menu for
        // a note it cannot open for reading.
        AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForWrite);
        note->SetDrawArrow(true);
        note->SetSimpleNote(true);
        note->setBackgroundFill(false);
    }
    SelectFirst({id});
    ASSERT_TRUE(Run({L"RIGHTCLICK"}).ok);
    // Frame, auto shelf and extra point are not set above; their marks show the state in which
    // AddNote leaves the note.
    EXPECT_NE(Printed().find(L"\n  [ ] Рамка таблицы"
                             L"\n  [x] Стрелка"
                             L"\n  [ ] Скрытие заднего плана"
                             L"\n  [x] Выравнивание полки"
                             L"\n  [x] Одна полка"
                             L"\n  [ ] Дополнительная точка"),
              std::wstring::npos)
        << platform::WideToUtf8(Printed());
}

TEST_F(NoteContextMenu, TheMenuIsResourceOneHundredTwoWithItsItemIds) {
    const AcDbObjectId id = AddNote(AcGePoint2d(10, 20));
    AcDbObjectIdArray ids;
    ids.append(id);
    const std::vector<platform::ed::ObjectContext> offered = platform::ed::ObjectContextsFor(ids);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].forClass, KestMaskTNote::desc());
    // The context hands its popup over as an untyped pointer, which is the menu handle itself.
    auto* popup = static_cast<HMENU>(offered[0].context->getMenuContext(offered[0].forClass, ids));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(GetMenuItemCount(popup), 6);
    // Plain numbers rather than the constants, so renumbering an item fails here.
    const UINT wanted[] = {32774, 32775, 32776, 32777, 32778, 32779};
    for (int position = 0; position < 6; ++position)
        EXPECT_EQ(GetMenuItemID(popup, position), wanted[position]);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(102));
    EXPECT_EQ(menu.GetMenuString(0, MF_BYPOSITION), CString(L"contexTMaskMenu"));
}

TEST_F(NoteContextMenu, TwoNotesOrAPlainTextGetNoMenu) {
    const AcDbObjectId first = AddNote(AcGePoint2d(10, 20));
    const AcDbObjectId second = AddNote(AcGePoint2d(300, 20));
    SelectFirst({first, second});
    // A non-empty result means that no item could be picked; a pick that works returns an empty
    // one, as the test of the sent commands expects.
    EXPECT_FALSE(platform::host::RightClickPickFirst(L"RIGHTCLICK Стрелка").empty());
    EXPECT_EQ(Printed(), L"");
    auto* text = new AcDbMText;
    text->setContents(L"Ду 100");
    SelectFirst({Add(text)});
    EXPECT_FALSE(platform::host::RightClickPickFirst(L"RIGHTCLICK Стрелка").empty());
    EXPECT_EQ(Printed(), L"");
}

TEST_F(NoteContextMenu, AnItemSendsTheCommandThatSwitchesItsOptionTheOtherWay) {
    struct Case {
        const wchar_t* caption;
        const wchar_t* uncheckedSends;
        const wchar_t* checkedSends;
    };
    const Case cases[] = {
        {L"Рамка таблицы", L"TNOTE_SET_BORDER", L"TNOTE_ERASE_BORDER"},
        {L"Стрелка", L"TNOTE_SET_ARROW", L"TNOTE_ERASE_ARROW"},
        {L"Скрытие заднего плана", L"TNOTE_SET_MASK", L"TNOTE_ERASE_MASK"},
        {L"Выравнивание полки", L"TNOTE_SET_AUTO_SHELF", L"TNOTE_ERASE_AUTO_SHELF"},
        {L"Одна полка", L"TNOTE_SET_SIMPLE", L"TNOTE_ERASE_SIMPLE"},
        {L"Дополнительная точка", L"TNOTE_SET_ADD_POINT", L"TNOTE_ERASE_ADD_POINT"},
    };
    const AcDbObjectId id = AddNote(AcGePoint2d(10, 20));
    // Unchecked comes first: with all six options off each item must send its set command, then
    // with all on its erase command.
    for (const bool checked : {false, true}) {
        {
            AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForWrite);
            note->SetDrawBorder(checked);
            note->SetDrawArrow(checked);
            note->setBackgroundFill(checked);
            note->SetAutoShelf(checked);
            note->SetSimpleNote(checked);
            note->SetAdditionalPnt(note->GetFirstPoint(), checked);
        }
        for (const Case& each : cases) {
            SCOPED_TRACE(platform::WideToUtf8(each.caption));
            // The pick only queues text, which Sent removes before any command runs, so the note
            // keeps its state through all six cases.
            SelectFirst({id});
            ASSERT_EQ(
                platform::host::RightClickPickFirst(std::wstring(L"RIGHTCLICK ") + each.caption),
                L"");
            const platform::ed::PendingString sent = Sent();
            EXPECT_EQ(sent.document, document);
            EXPECT_FALSE(sent.activate);
            ASSERT_EQ(sent.input.size(), 1u);
            EXPECT_EQ(sent.input[0].text, checked ? each.checkedSends : each.uncheckedSends);
            EXPECT_FALSE(sent.input[0].echo);
        }
    }
}

TEST_F(NoteContextMenu, ThePickedItemSwitchesTheNoteThroughTheSelectionKeptForTheCommand) {
    const AcDbObjectId id = AddNote(AcGePoint2d(10, 20));
    SelectFirst({id});
    ASSERT_TRUE(Run({L"RIGHTCLICK Рамка таблицы"}).ok);
    {
        AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForRead);
        EXPECT_TRUE(note->IsDrawBorder());
    }
    SelectFirst({id});
    // The second pick must send the erase command, because the menu now reads the frame that the
    // first pick put on.
    ASSERT_TRUE(Run({L"RIGHTCLICK Рамка таблицы"}).ok);
    AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForRead);
    EXPECT_FALSE(note->IsDrawBorder());
    // The commands are sent without echo, so their names must not show up in the printed text.
    EXPECT_EQ(Printed().find(L"TNOTE_"), std::wstring::npos) << platform::WideToUtf8(Printed());
}

}  // namespace
