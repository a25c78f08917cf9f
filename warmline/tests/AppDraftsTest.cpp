// The drawing sessions of the application object, with the plug-in loaded into the test
// program: which session each lookup gives, how documents and side drawings get and lose
// theirs, and what opening a drawing reports.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/acad/PartialMenus.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/HostServices.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/PendingInput.h"
#include "platform/ed/SystemVariables.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"
#include "warmline/tests/ErrorPaletteRows.h"
#include "warmline/tests/PluginInProcess.h"

namespace {

using warmlinetest::ErrorPaletteRows;
using warmlinetest::ErrorRow;

using warmlinetest::Lower;
using warmlinetest::Upper;

// An ASSERT inside a helper leaves only the helper: if the variable is refused, the test is marked
// failed but its body still runs on.
void SetSdi(short value) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = value;
    ASSERT_EQ(acedSetVar(L"SDI", &rb), RTNORM);
}

using AppDrafts = warmlinetest::PluginInProcess;

TEST_F(AppDrafts, AnActivatedDocumentGetsItsSessionUnderItsLowerCasePath) {
    const std::wstring path = Drawing("План.dxf");
    EXPECT_EQ(app->FindCurrentDraft(), nullptr);
    Open(path);
    // FindCurrentDraft is asked before GetCurrentDraft, so the session must already come from
    // opening the document and not from the second lookup.
    const auto draft = app->FindCurrentDraft();
    ASSERT_NE(draft, nullptr);
    EXPECT_EQ(app->GetCurrentDraft(), draft);
    EXPECT_EQ(app->PathOf(draft), Lower(path));
    EXPECT_FALSE(app->IsSideDraft(draft));
}

TEST_F(AppDrafts, ADocumentDestroyedWithoutASessionTakesNoOtherSessionWithIt) {
    const std::wstring path = Drawing("a.dxf");
    Open(path);
    const auto draft = app->FindCurrentDraft();
    ASSERT_NE(draft, nullptr);
    // Added behind the active document: never activated, never asked for.
    AcApDocument* other =
        acDocManager->addDocument(std::make_unique<AcDbDatabase>(), folder.Wide("b.dxf"));
    // The closed document has no session of its own. Its removal must therefore find nothing to
    // drop, and the active document's session must stay reachable both as the current one and by
    // path.
    ASSERT_EQ(acDocManager->closeDocument(other), Acad::eOk);
    EXPECT_EQ(app->FindCurrentDraft(), draft);
    EXPECT_EQ(app->FindDraft(path), draft);

    // Now the document that owns the session goes, and the session goes with it. With no document
    // left, GetCurrentDraft gives null.
    ASSERT_EQ(acDocManager->closeDocument(acDocManager->curDocument()), Acad::eOk);
    EXPECT_EQ(app->FindDraft(path), nullptr);
    EXPECT_EQ(app->GetCurrentDraft(), nullptr);
}

TEST_F(AppDrafts, TheWorkingDrawingOfADocumentNotCurrentAsksForTheCurrentOnesSession) {
    const std::wstring second = Drawing("second.dxf");
    const std::wstring first = Drawing("first.dxf");
    AcApDocument* other = Open(second);
    const auto otherDraft = app->FindCurrentDraft();
    AcApDocument* current = Open(first);
    ASSERT_NE(other, current);
    const auto currentDraft = app->FindCurrentDraft();
    ASSERT_NE(otherDraft, nullptr);
    ASSERT_NE(currentDraft, nullptr);

    // Only the working database moves; the current document stays the one opened last. This parts
    // the two lookups: GetCurrentDraft still answers for the current document, while
    // FindCurrentDraft follows the working database to the other one.
    acdbHostApplicationServices()->setWorkingDatabase(other->database());
    EXPECT_EQ(app->GetCurrentDraft(), currentDraft);
    EXPECT_EQ(app->FindCurrentDraft(), otherDraft);

    // A document never asked for has no session to find.
    AcApDocument* bare =
        acDocManager->addDocument(std::make_unique<AcDbDatabase>(), folder.Wide("bare.dxf"));
    acdbHostApplicationServices()->setWorkingDatabase(bare->database());
    EXPECT_EQ(app->FindCurrentDraft(), nullptr);
    EXPECT_EQ(app->GetCurrentDraft(), currentDraft);
    // Asked a second time to show that the GetCurrentDraft call in between did not make a session
    // for the bare document as a side effect.
    EXPECT_EQ(app->FindCurrentDraft(), nullptr);
}

// A document asked for by its file while another is current loads its own drawing.
TEST_F(AppDrafts, ASessionAskedForByFileIsMadeForThatDocument) {
    const std::wstring path = Drawing("behind.dxf");
    // Despite the variable's name this is the document in front: it is added first and is current,
    // as the next check confirms. The drawing under test is the one added after it.
    AcApDocument* behind =
        acDocManager->addDocument(std::make_unique<AcDbDatabase>(), folder.Wide("front.dxf"));
    ASSERT_EQ(acDocManager->curDocument(), behind);
    // The database is built empty, without the default drawing, because a file is read into it.
    // The document manager takes ownership below, so the raw pointer may be used only while that
    // document is open.
    AcDbDatabase* drawing = new AcDbDatabase(false);
    ASSERT_EQ(drawing->readDwgFile(path.c_str()), Acad::eOk);
    AcApDocument* document =
        acDocManager->addDocument(std::unique_ptr<AcDbDatabase>(drawing), path);
    ASSERT_NE(acDocManager->curDocument(), document);

    const auto draft = app->FindDraft(Upper(path));
    ASSERT_NE(draft, nullptr);
    EXPECT_EQ(app->PathOf(draft), Lower(path));
    // Making a session for a document in the background must leave no trace: the working database
    // is still that of the front document, and the other document is not left locked.
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), behind->database());
    EXPECT_EQ(document->myLockMode(), AcAp::kNotLocked);
    // Making the drawing the working one shows that the session found by path really is the
    // session of this document.
    acdbHostApplicationServices()->setWorkingDatabase(drawing);
    EXPECT_EQ(app->FindCurrentDraft(), draft);
}

TEST_F(AppDrafts, PathsInOtherLettersFindTheSameDocumentAndOpenNothing) {
    const std::wstring path = Drawing("Сеть.dxf");
    Open(path);
    const auto draft = app->FindCurrentDraft();
    for (const std::wstring& written : {Upper(path), Lower(path)}) {
        SCOPED_TRACE(platform::WideToUtf8(written));
        EXPECT_EQ(app->FindDraft(written), draft);
        // The drawing is open already, so the call succeeds without adding a document, whichever
        // case the path is written in.
        EXPECT_TRUE(app->OpenDraft(written, true));
        EXPECT_EQ(acDocManager->documentCount(), 1);
    }
    EXPECT_TRUE(ErrorPaletteRows().empty());
}

TEST_F(AppDrafts, OpeningAnotherDrawingActivatesItAndRecordsItsSession) {
    const std::wstring first = Drawing("one.dxf");
    const std::wstring second = Drawing("two.dxf");
    AcApDocument* one = Open(first);
    ASSERT_TRUE(app->OpenDraft(second, true));
    AcApDocument* two = acDocManager->curDocument();
    ASSERT_NE(two, one);
    EXPECT_EQ(acDocManager->mdiActiveDocument(), two);
    // The new document is current here, so this session is its own and was recorded during
    // OpenDraft.
    EXPECT_NE(app->FindCurrentDraft(), nullptr);
    // Open already: made active again.
    ASSERT_TRUE(app->OpenDraft(first, true));
    EXPECT_EQ(acDocManager->curDocument(), one);
    EXPECT_EQ(acDocManager->documentCount(), 2);
    EXPECT_TRUE(ErrorPaletteRows().empty());
}

TEST_F(AppDrafts, AMissingOrUnreadableDrawingIsReportedOnlyWhenAsked) {
    Open(Drawing("open.dxf"));
    const std::wstring missing = folder.Wide("нет.dxf");
    const std::wstring broken = folder.Wide("broken.dxf");
    // The file breaks off inside its ENTITIES section, with neither the section's end nor the
    // end-of-file mark, so it exists but cannot be read as a drawing.
    kest::testing::WriteBytes(folder / "broken.dxf", "  0\nSECTION\n  2\nENTITIES\n");
    // The silent calls come first. The palette must still be empty after them, so the two rows
    // counted later can only come from the calls that ask for a report.
    EXPECT_FALSE(app->OpenDraft(missing, false));
    EXPECT_FALSE(app->OpenDraft(broken, false));
    EXPECT_TRUE(ErrorPaletteRows().empty());

    EXPECT_FALSE(app->OpenDraft(missing, true));
    EXPECT_FALSE(app->OpenDraft(broken, true));
    const std::vector<ErrorRow> rows = ErrorPaletteRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].title, L"Файл не найден");
    EXPECT_EQ(rows[0].text, L"Файл не найден: " + missing);
    EXPECT_EQ(rows[1].title, L"Не удалось открыть файл");
    EXPECT_FALSE(rows[1].text.empty());
    EXPECT_EQ(acDocManager->documentCount(), 1);
}

TEST_F(AppDrafts, InOneDrawingModeAnotherDrawingIsRefusedWithStatus364) {
    const std::wstring current = Drawing("current.dxf");
    const std::wstring other = Drawing("other.dxf");
    Open(current);
    // Set only after the first drawing is open, so the mode can refuse just the second one.
    SetSdi(1);
    EXPECT_FALSE(app->OpenDraft(other, true));
    EXPECT_EQ(acDocManager->documentCount(), 1);
    const std::vector<ErrorRow> rows = ErrorPaletteRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].title, L"Не удалось открыть файл");
    EXPECT_EQ(rows[0].text, acadErrorStatusText(static_cast<Acad::ErrorStatus>(364)));
    // The drawing that is open needs no second one.
    EXPECT_TRUE(app->OpenDraft(Upper(current), true));
    EXPECT_EQ(ErrorPaletteRows().size(), 1u);
}

TEST_F(AppDrafts, AReadOnlyDrawingIsOpenedOnlyWhenTheUserSaysYes) {
    Open(Drawing("plan.dxf"));
    const std::wstring path = Drawing("locked.dxf");
    std::filesystem::permissions(folder / "locked.dxf", std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::group_read |
                                                            std::filesystem::perms::others_read);
    platform::Interaction& interaction = platform::Interaction::instance();
    // The answer is queued beforehand because the question is asked and answered within the
    // OpenDraft call.
    interaction.QueueMessageBoxAnswer(IDNO);
    EXPECT_FALSE(app->OpenDraft(path, true));
    const std::vector<platform::ShownMessage> asked = interaction.ShownMessages();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, path +
                                 L" сейчас уже используется или имеет атрибут \"только "
                                 L"чтение\".\nОткрыть файл только для чтения?");
    EXPECT_EQ(asked[0].type, static_cast<UINT>(MB_ICONERROR | MB_YESNO));
    EXPECT_EQ(acDocManager->documentCount(), 1);
    EXPECT_EQ(app->FindDraft(path), nullptr);
    std::vector<ErrorRow> rows = ErrorPaletteRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].title, L"Не удалось открыть файл");
    // Saying no is reported like a failed opening, with the same status text as the refusal in one
    // drawing mode.
    EXPECT_EQ(rows[0].text, acadErrorStatusText(static_cast<Acad::ErrorStatus>(364)));

    interaction.QueueMessageBoxAnswer(IDYES);
    EXPECT_TRUE(app->OpenDraft(path, true));
    EXPECT_EQ(acDocManager->documentCount(), 2);
    EXPECT_TRUE(acDocManager->curDocument()->isReadOnly());
    EXPECT_NE(app->FindCurrentDraft(), nullptr);
    // Still the one row from the refusal: opening after a yes adds none.
    EXPECT_EQ(ErrorPaletteRows().size(), 1u);
}

TEST_F(AppDrafts, ASideDrawingIsReadOnceAndLivesUntilReleased) {
    Open(Drawing("plan.dxf"));
    const std::wstring path = Drawing("Соседний.dxf");
    ASSERT_TRUE(app->LoadSideDraft(path)) << platform::WideToUtf8(platform::ed::commandLineText());
    const auto side = app->FindDraft(path);
    ASSERT_NE(side, nullptr);
    EXPECT_TRUE(app->IsSideDraft(side));
    EXPECT_EQ(app->PathOf(side), Lower(path));
    EXPECT_EQ(app->FindDraft(Upper(path)), side);
    EXPECT_EQ(app->GetDraftByPath(Upper(path)), side);
    // Found again: not read again.
    std::filesystem::remove(folder / "Соседний.dxf");
    EXPECT_TRUE(app->LoadSideDraft(path));
    EXPECT_EQ(app->FindDraft(path), side);
    EXPECT_EQ(acDocManager->documentCount(), 1);

    app->ReleaseSideDrafts();
    EXPECT_EQ(app->FindDraft(path), nullptr);
    // GetDraftByPath tries to read a path it does not know, but the file was removed above, so it
    // cannot bring the session back.
    EXPECT_EQ(app->GetDraftByPath(path), nullptr);
}

TEST_F(AppDrafts, ASideDatabaseMadeWorkingGivesItsSideSessionAndReadsNothing) {
    Open(Drawing("plan.dxf"));
    const std::wstring path = Drawing("side.dxf");
    const std::wstring unknown = Drawing("unknown.dxf");
    // The second argument marks a database that belongs to no document, as a side drawing's does.
    AcDbDatabase unread(false, true);
    ASSERT_EQ(unread.readDwgFile(unknown.c_str()), Acad::eOk);
    // The test's databases are locals, so the former working database is put back after each use;
    // otherwise the host would keep a pointer to a destroyed object.
    AcDbDatabase* before = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&unread);
    // Null, and not the current document's session as for a document in the background: a working
    // database without a document is matched only against side sessions.
    EXPECT_EQ(app->GetCurrentDraft(), nullptr);
    EXPECT_EQ(app->FindCurrentDraft(), nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(before);
    EXPECT_EQ(app->FindDraft(unknown), nullptr);

    ASSERT_TRUE(app->LoadSideDraft(path));
    const auto side = app->FindDraft(path);
    // A second database read from the same file, separate from whatever LoadSideDraft read. The
    // session must therefore be matched by file and not by the database object.
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.readDwgFile(path.c_str()), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(&read);
    EXPECT_EQ(app->GetCurrentDraft(), side);
    // FindCurrentDraft does not look among the side sessions, even when GetCurrentDraft finds one.
    EXPECT_EQ(app->FindCurrentDraft(), nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(before);
}

// Nothing is kept of a drawing that cannot be read, and each lookup says so once.
TEST_F(AppDrafts, ASideDrawingThatCannotBeReadIsReported) {
    Open(Drawing("plan.dxf"));
    const std::wstring path = folder.Wide("нет.dxf");
    EXPECT_FALSE(app->LoadSideDraft(path));
    EXPECT_EQ(app->GetDraftByPath(path), nullptr);
    const std::vector<ErrorRow> rows = ErrorPaletteRows();
    // One row from LoadSideDraft and one from GetDraftByPath: the first failure is not remembered,
    // so the second lookup tries and reports again.
    ASSERT_EQ(rows.size(), 2u);
    for (const ErrorRow& row : rows) {
        // A missing side drawing gets the general title with the bare path as text, unlike
        // OpenDraft, which has a title of its own for a file not found.
        EXPECT_EQ(row.title, L"Не удалось открыть файл");
        EXPECT_EQ(row.text, path);
    }
}

// A new document finds the plug-in's menu again when something unloaded its group.
TEST_F(AppDrafts, ANewDocumentLoadsTheMenuAgainWhenItsGroupIsGone) {
    const std::wstring menu =
        platform::Utf8ToWide(data.string()) + L"\\Меню\\WL(AutoCAD 2014).cuix";
    // Unloading serves twice: its success proves the menu was loaded, and it removes the group so
    // that the next document has to load it again.
    ASSERT_TRUE(acedUnloadPartialMenu(menu.c_str())) << "loaded at the start";
    warmlinetest::BreakMenu(data);
    Open(Drawing("first.dxf"));
    // The menu is both unloaded and broken at this point, so the first document must try to load
    // it, fail and say so on the command line.
    EXPECT_NE(platform::ed::commandLineText().find(L"Не удалось загрузить главное меню программы!"),
              std::wstring::npos);
    warmlinetest::MakeDataFolder(data);
    // Cleared so that the next check sees only what opening the second document writes, and not
    // the earlier failure message.
    platform::ed::clearCommandLine();
    Open(Drawing("second.dxf"));
    EXPECT_EQ(platform::ed::commandLineText(), L"");
    ASSERT_TRUE(acedUnloadPartialMenu(menu.c_str())) << "loaded for the second document";
    Open(Drawing("third.dxf"));
    EXPECT_TRUE(acedUnloadPartialMenu(menu.c_str())) << "loaded again for the third";
    EXPECT_EQ(platform::ed::commandLineText(), L"");
}

}  // namespace
