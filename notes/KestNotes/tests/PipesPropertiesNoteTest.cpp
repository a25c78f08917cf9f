/*
 * Checks the pipes' note in three ways: what it draws and how it scales, what survives a save and
 * a reading back, and which selection windows take it. All three start from the same two-label
 * note, whose coordinates lie behind the numbers expected in the tests. The fixture loads the
 * notes module around each test, since the class is registered only while the module is loaded.
 */
#include <memory>

#include "notes/KestNotes/PipesPropertiesNote.h"
#include "notes/KestNotes/tests/NotesModuleTest.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/db/tables/RegAppTable.h"
#include "platform/ed/selection/SelectionGet.h"
#include "platform/ed/selection/SelectionSets.h"
#include "platform/gi/RecordedDraw.h"

namespace {

using notestest::NotesModuleTest;

class PipesNote : public NotesModuleTest {
protected:
    // The pointer runs straight up from (0, 0) to (0, 10) and the base is (5, 12), so the labels
    // stand at (5, 14) and (5, 18.5). The caller owns the note until it passes it to add.
    CPipesPropertiesNote* NewNote() {
        auto* note = new CPipesPropertiesNote({0, 0}, {0, 10}, {5, 12}, db->textstyle());
        note->AddLabel(2.0, L"2Ø159х4,5");
        note->AddLabel(6.5, L"2Ø108х4");
        return note;
    }
};

TEST_F(PipesNote, ItCarriesItsLabelsAndDrawsThemAcrossThePointer) {
    ASSERT_NE(CPipesPropertiesNote::desc(), nullptr);
    EXPECT_EQ(acrxFindClassByDxfName(L"CPIPESPROPERTIESNOTE"), CPipesPropertiesNote::desc());
    std::unique_ptr<CPipesPropertiesNote> note(NewNote());
    ASSERT_EQ(note->GetLabels().size(), 2u);
    EXPECT_EQ(note->GetLabels()[1].second, CString(L"2Ø108х4"));
    platform::gi::RecordedDraw draw(platform::gi::DrawContext(db.get(), false));
    ASSERT_TRUE(note->worldDraw(&draw));
    // One line through the pointer and the base, then the two labels in the order they were added.
    ASSERT_EQ(draw.primitives().size(), 3u);
    EXPECT_EQ(draw.primitives()[0].points.back(), AcGePoint3d(5, 12, 0));
    // The second label stands 6.5 above the base: 12 + 6.5 = 18.5.
    EXPECT_EQ(draw.primitives()[2].points[0], AcGePoint3d(5, 18.5, 0));
    // Clockwise from an upward pointer is to the right, so the text reads across it.
    EXPECT_EQ(draw.primitives()[2].direction, AcGeVector3d(1, 0, 0));

    note->SetPointerStart({1, 1});
    note->SetPointerEnd({1, 2});
    note->SetNoteBase({3, 3});
    AcGeMatrix3d scaling;
    scaling.setToScaling(2.0, AcGePoint3d::kOrigin);
    // Scaling by 2 takes (1, 1) to (2, 2) and (3, 3) to (6, 6). The first offset goes from 2 to 4
    // and the default text height from 2.5 to 5, so plain lengths are covered as well as points.
    ASSERT_EQ(note->transformBy(scaling), Acad::eOk);
    EXPECT_EQ(note->GetPointerStart(), AcGePoint2d(2, 2));
    EXPECT_EQ(note->GetNoteBase(), AcGePoint2d(6, 6));
    EXPECT_EQ(note->GetLabels()[0].first, 4.0);
    EXPECT_EQ(note->GetTextHeight(), 5.0);
}

TEST_F(PipesNote, ItKeepsItsDataExtendedDataAndErasureThroughTheFile) {
    auto* made = NewNote();
    {
        // Extended data need a registered application name, so the record is added before
        // setXData. The block closes the table again.
        AcDbObjectPointer<AcDbRegAppTable> apps(db->regAppTableId(), AcDb::kForWrite);
        auto app = std::make_unique<AcDbRegAppTableRecord>();
        app->setName(L"WL_SCH_NET_NOTE");
        AcDbObjectId id;
        ASSERT_EQ(platform::db::AddNewRecord(*apps, std::move(app), id), Acad::eOk);
    }
    resbuf* xdata = acutBuildList(AcDb::kDxfRegAppName, L"WL_SCH_NET_NOTE", AcDb::kDxfXdAsciiString,
                                  L"", RTNONE);
    ASSERT_EQ(made->setXData(xdata), Acad::eOk);
    // The entity keeps its own copy, so the list built here is still the caller's to free.
    acutRelRb(xdata);
    const AcDbObjectId id = add(made);
    // A second note, erased before the save, to show that erased entities stay out of the file.
    const AcDbObjectId erased = add(NewNote());
    {
        AcDbObjectPointer<CPipesPropertiesNote> gone(erased, AcDb::kForWrite);
        ASSERT_EQ(gone->erase(), Acad::eOk);
    }
    dbtest::TempFolder folder;
    const std::wstring file = dbtest::Wide(folder / "pipes.dxf");
    ASSERT_EQ(db->saveAs(file.c_str()), Acad::eOk);
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(file.c_str()), Acad::eOk);
    AcDbObjectId backId;
    ASSERT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
    AcDbObjectPointer<CPipesPropertiesNote> note(backId, AcDb::kForRead);
    ASSERT_EQ(note.openStatus(), Acad::eOk);
    EXPECT_EQ(note->GetNoteBase(), AcGePoint2d(5, 12));
    EXPECT_EQ(note->GetPointerEnd(), AcGePoint2d(0, 10));
    ASSERT_EQ(note->GetLabels().size(), 2u);
    EXPECT_EQ(note->GetLabels()[0].first, 2.0);
    EXPECT_EQ(note->GetLabels()[0].second, CString(L"2Ø159х4,5"));
    // The file names the style, and the name has to resolve to the record of the new drawing, not
    // of the one it was saved from.
    EXPECT_EQ(note->GetTextStyle(), back.textstyle());
    resbuf* kept = note->xData(L"WL_SCH_NET_NOTE");
    // The first buffer is the application name, so a following one shows that a value came back
    // with it. The list returned is the caller's to free.
    ASSERT_NE(kept, nullptr);
    EXPECT_NE(kept->rbnext, nullptr);
    acutRelRb(kept);
    AcDbObjectId erasedBack;
    // The handle was valid when the file was written, so finding nothing under it means that the
    // erased note was not saved.
    EXPECT_NE(back.getAcDbObjectId(erasedBack, false, erased.handle()), Acad::eOk);

    ACHAR handle[32];
    id.handle().getIntoAsciiBuffer(handle, 32);
    // Looks at the raw groups of the saved file: 12 is the base (5, 12), 90 the number of labels
    // and 41 the first offset.
    const dbtest::ProgramResult oracle = dbtest::RunScript(
        "custom_entity_oracle.py",
        {platform::WideToUtf8(file), platform::WideToUtf8(handle), "CPIPESPROPERTIESNOTE",
         "CPipesPropertiesNote:70=1", "CPipesPropertiesNote:12=5,12", "CPipesPropertiesNote:90=2",
         "CPipesPropertiesNote:41=2"});
    EXPECT_EQ(oracle.exitCode, 0) << oracle.output;
}

// It gives no extents of its own: a window takes it by the box of what it draws, as the CAD
// program's selection does, and a crossing one where that box meets the window.
TEST_F(PipesNote, AWindowTakesItByWhatItDraws) {
    add(NewNote());
    struct Case {
        const wchar_t* mode;
        AcGePoint3d first, second;
        bool taken;
    };
    // A window, W, needs the whole box inside it, while a crossing, C, needs only a part. The
    // small crossing up to (2, 2) catches just the lower end of the pointer at (0, 0).
    const Case cases[] = {
        {L"W", {-1, -1, 0}, {100, 100, 0}, true},
        // The labels stand above 15.
        {L"W", {-1, -1, 0}, {100, 15, 0}, false},
        {L"C", {-1, -1, 0}, {2, 2, 0}, true},
        {L"C", {200, 200, 0}, {300, 300, 0}, false},
    };
    for (const Case& c : cases) {
        ads_name set = {0, 0};
        const double first[3] = {c.first.x, c.first.y, c.first.z};
        const double second[3] = {c.second.x, c.second.y, c.second.z};
        // A selection that finds nothing does not return RTNORM and leaves no set behind, so a set
        // is freed only when one was made.
        const bool taken = acedSSGet(c.mode, first, second, nullptr, set) == RTNORM;
        EXPECT_EQ(taken, c.taken) << c.mode << " " << c.second.x << "," << c.second.y;
        if (taken) acedSSFree(set);
    }
}

}  // namespace
