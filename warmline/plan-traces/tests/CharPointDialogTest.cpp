// The characteristic point's properties dialog and editor answered as a user does: what the
// dialog refuses and trims, the block it starts from, the texts it takes from the drawing,
// the double-click edit along the trace, and the editor's rows, edits and deletions.

#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Text.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "plinth/database/SpaceEntities.h"
#include "warmline/plan-traces/charpoint/CharPntIds.h"
#include "warmline/plan-traces/charpoint/CharPointEditor.h"
#include "warmline/plan-traces/editor/LayingCell.h"
#include "warmline/plan-traces/tests/CharPointTesting.h"
#include "warmline/plan-traces/tests/DialogInput.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace {

using charpointtest::Record;
using dialogtest::Input;
using dialogtest::Messages;
using dialogtest::Press;
using dialogtest::Queue;
using platform::DialogAnswer;
using wl::CharPointInfo;

// Interaction is one instance shared by the whole test program, so it is reset both before and
// after each test. Answers left in the queue or dialogs recorded by one test would otherwise be
// seen by the next.
class CharPointDialog : public charpointtest::CharPointDrawing {
protected:
    CharPointDialog() { platform::Interaction::instance().Reset(); }
    ~CharPointDialog() override { platform::Interaction::instance().Reset(); }

    // Reads the saved block name through a dialog object that is never shown. The dialog name and
    // the key must be the same pair that Remember writes, or the two helpers look in different
    // places. With nothing saved the value stays as constructed.
    static CString Remembered() {
        CAcUiDialog store(IDD_CHAR_POINT_PROP);
        store.SetDialogName(L"WL_CpntPropDlg");
        CString value;
        store.GetDialogData(L"CPntBlockName", value);
        return value;
    }

    // Saves a block choice as if an earlier dialog had left it, so it must be called before the
    // dialog under test opens. The assertion leaves just this helper, and the test itself runs on
    // after a failure.
    static void Remember(const wchar_t* block) {
        CAcUiDialog store(IDD_CHAR_POINT_PROP);
        store.SetDialogName(L"WL_CpntPropDlg");
        ASSERT_TRUE(store.SetDialogData(L"CPntBlockName", block));
    }

    // Puts a trace segment into the current draft. Tests call it before creating points that
    // should stand on a trace. The laying matters where the editor's laying cell is checked, and
    // elsewhere the default serves.
    void Segment(AcGePoint2d a, AcGePoint2d b,
                 wl::HeatingMainType::LAYING laying = wl::HeatingMainType::kChannelless) {
        auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
            wl::CHeatMainSegment(laying, {a.x, a.y}, {b.x, b.y}));
        ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
    }

    // Finds the first point with exactly this marking, or null. The collection keeps ownership, so
    // tests look the point up again after an edit instead of holding the pointer across it.
    wl::plan::CCharPoint* Named(const wchar_t* name) {
        for (const auto& point : Points().GetObjects())
            if (CString(point->GetInfo().GetName()) == name) return point.get();
        return nullptr;
    }

    // The list shows blocks with previews: those of the data folder's template.
    const wltest::ScopedOption<CString> shipped{
        L"char-point-opt", L"CharPointTemplatePath",
        CString(platform::Utf8ToWide(
                    (std::filesystem::path(KEST_PLAN_DATA) / "Шаблоны" / "ХТ.dwg").string())
                    .c_str())};
};

TEST_F(CharPointDialog, AMarkingOfBlanksIsRefusedAndBlanksAroundItAreTrimmed) {
    CharPointInfo info = Record(L"ХТ-1", 0, 0);
    // The answers are used in order: the first OK carries a marking of blanks and is refused, the
    // second OK closes the message, and the third closes the dialog, which stayed open.
    Queue({DialogAnswer(L"OK", {{L"117", L"   "}}), DialogAnswer(L"OK"),
           DialogAnswer(L"OK", {{L"117", L"  ХТ-7  "}, {L"118", L"  угол  "}})});
    ASSERT_TRUE(Points().EditInfo(info));
    EXPECT_EQ(Messages(),
              (std::vector<std::wstring>{
                  L"Свойства характерной точки: Введите маркировку характерной точки!"}));
    EXPECT_EQ(CString(info.GetName()), CString(L"ХТ-7"));
    // The marking loses its outer blanks, while the ordinate text is kept exactly as typed.
    EXPECT_EQ(CString(info.GetOrdinateText()), CString(L"  угол  "));
    EXPECT_EQ(CString(info.GetBlockName()), CString(L"ВЛ_ХТ"));
    // The accepted block is saved although the user never touched the list; it came in with the
    // record.
    EXPECT_EQ(Remembered(), CString(L"ВЛ_ХТ"));
    EXPECT_EQ(platform::Interaction::instance().ShownDialogs().front(), L"120");
}

TEST_F(CharPointDialog, WithoutABlockOrASavedChoiceOkAsksForOne) {
    CharPointInfo info = Record(L"ХТ-1", 0, 0, 0.0, L"");
    // The first OK is refused for want of a block, the second dismisses the message, and the
    // cancel leaves the dialog that is still open. That cancel is what makes EditInfo return
    // false.
    Queue({DialogAnswer(L"OK"), DialogAnswer(L"OK"), DialogAnswer(L"Отмена")});
    EXPECT_FALSE(Points().EditInfo(info));
    EXPECT_EQ(Messages(), (std::vector<std::wstring>{
                              L"Свойства характерной точки: Выберите блок характерной точки!"}));
    EXPECT_EQ(CString(info.GetBlockName()), CString());
    // A cancelled dialog saves no choice, so the second half of the test starts from a clear
    // state.
    EXPECT_EQ(Remembered(), CString());

    // The same record is edited again. It still has no block after the cancel, so the saved name
    // is what the dialog selects, and a single OK is enough.
    Remember(L"ВЛ_ХТ");
    Queue({DialogAnswer(L"OK")});
    ASSERT_TRUE(Points().EditInfo(info));
    EXPECT_EQ(CString(info.GetBlockName()), CString(L"ВЛ_ХТ"));
}

TEST_F(CharPointDialog, ASavedBlockTheTemplateLacksSelectsNothing) {
    Remember(L"ВЛ_ХТ_ЧУЖОЙ");
    CharPointInfo info = Record(L"ХТ-1", 0, 0, 0.0, L"");
    // The first OK is refused just as with no saved choice, which shows that the foreign name was
    // not selected. The second closes the message, and the third picks a block from the list
    // before confirming.
    Queue({DialogAnswer(L"OK"), DialogAnswer(L"OK"), DialogAnswer(L"OK", {{L"144", L"ВЛ_ХТ"}})});
    ASSERT_TRUE(Points().EditInfo(info));
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(CString(info.GetBlockName()), CString(L"ВЛ_ХТ"));
}

TEST_F(CharPointDialog, TheMarkingAndOrdinateAreTakenFromTextsOfTheDrawing) {
    // The id is needed just for the calls that add the entities. The texts are found by picking
    // them on the screen, so their positions must agree with the points queued below.
    AcDbObjectId id;
    ASSERT_EQ(
        cmnAcadDB::addToModelSpace(
            new AcDbText(AcGePoint3d(10, 10, 0), L"ХТ-12", AcDbObjectId::kNull, 2.5, 0.0), id),
        Acad::eOk);
    auto* mtext = new AcDbMText();
    // An MText hangs below its location by default, while a single-line text stands above its own.
    // So the pick for this one is 31,29, down from 30,30, and the pick for the other is 11,11, up
    // from 10,10.
    mtext->setLocation(AcGePoint3d(30, 30, 0));
    mtext->setContents(L"Угол 90°");
    mtext->setTextHeight(2.5);
    ASSERT_EQ(cmnAcadDB::addToModelSpace(mtext, id), Acad::eOk);
    CharPointInfo info = Record(L"ХТ-1", 0, 0);
    // A text cancelled leaves the edit as it was.
    Queue({DialogAnswer(L"129"), L"11,11", DialogAnswer(L"130"), L"31,29", DialogAnswer(L"129"),
           L"\x1b", DialogAnswer(L"OK")});
    ASSERT_TRUE(Points().EditInfo(info));
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
    EXPECT_EQ(CString(info.GetName()), CString(L"ХТ-12"));
    EXPECT_EQ(CString(info.GetOrdinateText()), CString(L"Угол 90°"));
}

TEST_F(CharPointDialog, ADoubleClickEditTurnsThePointAlongItsTrace) {
    // The trace runs straight up, so its direction is pi/2. The point is created at angle 0, and
    // any turn along the trace is plain to see.
    Segment({0, 0}, {0, 20});
    wl::plan::CCharPoint* point = Create(Record(L"ХТ-1", 0, 5, 0.0));
    ASSERT_NE(point, nullptr);
    const AcDbObjectId id = point->getObjectId();
    Queue({DialogAnswer(L"OK", {{L"117", L"ХТ-2"}})});
    ASSERT_TRUE(Points().EditObject(id));
    EXPECT_EQ(CString(point->GetInfo().GetName()), CString(L"ХТ-2"));
    EXPECT_NEAR(point->GetInfo().GetAngle(), std::numbers::pi / 2, 1e-12);

    Queue({DialogAnswer(L"Отмена", {{L"117", L"ХТ-3"}})});
    // A cancel still returns true here, unlike EditInfo, which returns false. The result tells
    // that the id led to a point, not that the user accepted the edit; the null id below gives
    // false.
    EXPECT_TRUE(Points().EditObject(id));
    EXPECT_EQ(CString(point->GetInfo().GetName()), CString(L"ХТ-2"));
    EXPECT_FALSE(Points().EditObject(AcDbObjectId::kNull));
}

class CharPointEditor : public CharPointDialog {
protected:
    // The whole course of answers is queued first, because the editor works through them while it
    // is open and the tests look at the drawing once it has returned. The list must therefore end
    // with the answer that closes the editor.
    static void Run(const std::vector<Input>& input) {
        Queue(input);
        wl::plan::ShowCharPointEditor();
    }
};

TEST_F(CharPointEditor, TheLayingCellIsTheSegmentsUnderThePointOrUndetermined) {
    Segment({0, 0}, {0, 20}, wl::HeatingMainType::kHighSupports);
    EXPECT_EQ(wl::plan::LayingAt({0, 5}), CString(L"На высоких опорах"));
    // The end of a segment counts as lying on it, while a point one unit to the side does not.
    EXPECT_EQ(wl::plan::LayingAt({0, 20}), CString(L"На высоких опорах"));
    EXPECT_EQ(wl::plan::LayingAt({1, 5}), CString(L"Не опредеденно"));
}

TEST_F(CharPointEditor, WithoutPointsItSaysSoAndShowsNothing) {
    wl::plan::ShowCharPointEditor();
    EXPECT_NE(CommandLine().find(L"\nНа чертеже не удалось найти характерные точки!"),
              std::wstring::npos);
    EXPECT_TRUE(platform::Interaction::instance().ShownDialogs().empty());
}

TEST_F(CharPointEditor, EditsKeepTheAngleAndCancelBringsTheFirstRecordBack) {
    Segment({0, 0}, {0, 20});
    // Both angles differ from the trace's direction of pi/2. An edit that turned the point along
    // its trace, as the double-click edit does, would fail the checks below.
    ASSERT_NE(Create(Record(L"ХТ-1", 0, 5, 0.25)), nullptr);
    ASSERT_NE(Create(Record(L"ХТ-2", 0, 10, 0.5)), nullptr);
    // Taken before any edit, so that the later comparison proves the cancel restored the same
    // entity and did not draw a new one in its place.
    const AcDbObjectId first = Named(L"ХТ-1")->getObjectId();
    // Set once the second marking is seen on a point while the answers are still being played. It
    // stays set afterwards, which proves that edits reach the drawing before the editor closes,
    // even though the cancel then takes them back.
    bool shownAtOnce = false;
    platform::Interaction::instance().SetEchoObserver(
        [&](const std::wstring&) { shownAtOnce = shownAtOnce || Named(L"ХТ-1б") != nullptr; });
    // The row is found by its present marking, so the second press must name ХТ-1а. After two
    // edits the cancel has to return to ХТ-1, the marking from before the first of them, not to
    // the one in between.
    Run({Press(L"182", L"ХТ-1"), DialogAnswer(L"OK", {{L"117", L"ХТ-1а"}}), Press(L"182", L"ХТ-1а"),
         DialogAnswer(L"OK", {{L"117", L"ХТ-1б"}}), DialogAnswer(L"Отмена")});
    // The observer refers to a local variable of this test, so it must be removed before the test
    // ends.
    platform::Interaction::instance().SetEchoObserver(nullptr);
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
    EXPECT_TRUE(shownAtOnce);
    ASSERT_NE(Named(L"ХТ-1"), nullptr);
    EXPECT_EQ(Named(L"ХТ-1")->getObjectId(), first);
    EXPECT_DOUBLE_EQ(Named(L"ХТ-1")->GetInfo().GetAngle(), 0.25);

    Run({Press(L"182", L"ХТ-2"), DialogAnswer(L"OK", {{L"117", L"ХТ-5"}}), DialogAnswer(L"OK")});
    ASSERT_NE(Named(L"ХТ-5"), nullptr);
    EXPECT_DOUBLE_EQ(Named(L"ХТ-5")->GetInfo().GetAngle(), 0.5);
}

TEST_F(CharPointEditor, DeletedRowsAreErasedOnlyOnOk) {
    ASSERT_NE(Create(Record(L"ХТ-1", 0, 5)), nullptr);
    ASSERT_NE(Create(Record(L"ХТ-2", 0, 10)), nullptr);
    // Both runs press the same deletions and differ just in the answer that closes the editor. The
    // second run can name the same rows because the cancel left both points in place.
    const std::vector<Input> deleteAll = {Press(L"207", L"ХТ-1"), Press(L"207", L"ХТ-2")};
    std::vector<Input> cancelled = deleteAll;
    cancelled.emplace_back(DialogAnswer(L"Отмена"));
    Run(cancelled);
    EXPECT_EQ(Points().GetObjects().size(), 2u);
    std::vector<Input> confirmed = deleteAll;
    confirmed.emplace_back(DialogAnswer(L"OK"));
    Run(confirmed);
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
    EXPECT_TRUE(Points().GetObjects().empty());
}

TEST_F(CharPointEditor, PickedSegmentsListAPointAtTheirSharedEndOnce) {
    Segment({0, 0}, {100, 0});
    Segment({100, 0}, {200, 0});
    Segment({200, 0}, {200, 100});
    // This point is the end of the first segment and the start of the second. If it were listed
    // twice, a row would remain after two deletions, and the third press would not bring the
    // message expected below.
    ASSERT_NE(Create(Record(L"ХТ-1", 100, 0)), nullptr);
    ASSERT_NE(Create(Record(L"ХТ-2", 50, 0)), nullptr);
    ASSERT_NE(Create(Record(L"ХТ-3", 200, 50)), nullptr);
    // Both picked segments hold ХТ-1; ХТ-3 stands on the third, not picked. Two rows deleted
    // leave none to delete. The picks keep off the points' notes.
    Run({DialogAnswer(L"204"), L"20,0", L"175,0", L"", Press(L"207", L"#1"), Press(L"207", L"#1"),
         DialogAnswer(L"207"), DialogAnswer(L"OK"), DialogAnswer(L"OK")});
    for (const std::wstring& fault : platform::Interaction::instance().TakeAnswerFaults())
        ADD_FAILURE() << platform::WideToUtf8(fault);
    // The message comes from the third press, on an empty list. Of the two OK answers that follow
    // it, the first closes the message and the second the editor, which then erases ХТ-1 and ХТ-2.
    EXPECT_EQ(Messages(), (std::vector<std::wstring>{L"Редактор ХТ: Выберите ХТ для удаления!"}));
    ASSERT_EQ(Points().GetObjects().size(), 1u);
    EXPECT_EQ(CString(Points().GetObjects().front()->GetInfo().GetName()), CString(L"ХТ-3"));
}

}  // namespace
