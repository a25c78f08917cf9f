/*
 * Checks the masked note, a multiline text with a leader and a shelf, from its registration
 * through geometry, cell editing, drawing and undo to a round trip through a DXF file. The fixture
 * loads the notes module before each test body and unloads it afterwards, and a note held by a
 * local unique_ptr is gone before that unload. Notes passed to add go to the drawing and are
 * reached again by id. The drawing tests run worldDraw into a recorder and look at the primitives
 * it collected, in the order they were drawn.
 */
#include <cmath>

#include "notes/KestNotes/KestMaskTNote.h"
#include "notes/KestNotes/tests/NotesModuleTest.h"
#include "platform/db/objects/UndoLog.h"
#include "platform/ed/selection/SelectionFilter.h"
#include "platform/gi/RecordedDraw.h"

namespace {

using notestest::NotesModuleTest;

// Absorbs the rounding of computed points. Values that are stored and read back unchanged are
// compared exactly instead.
constexpr double kTol = 1e-9;

void ExpectNear(const AcGePoint2d& found, const AcGePoint2d& wanted) {
    EXPECT_NEAR(found.x, wanted.x, kTol);
    EXPECT_NEAR(found.y, wanted.y, kTol);
}

// A note at (10, 20) with an arrow, no border and a text height of 2.5, which later tests count
// on. The caller owns it until it is handed to add.
KestMaskTNote* NewNote(const CString& text = L"Ду 100\\PL=25 м") {
    return new KestMaskTNote(text, AcGePoint2d(10, 20), true, false, AcDbObjectId::kNull, 2.5, 1);
}

class MaskedNote : public NotesModuleTest {};

TEST_F(MaskedNote, TheModuleRegistersTheClassWhileItIsLoaded) {
    ASSERT_NE(KestMaskTNote::desc(), nullptr);
    EXPECT_EQ(acrxFindClassByDxfName(L"KESTMASKTNOTE"), KestMaskTNote::desc());
    EXPECT_TRUE(KestMaskTNote::desc()->isDerivedFrom(AcDbMText::desc()));
    AcDbMText plain;
    // The cast goes by the runtime class, so a plain multiline text gives null even though the
    // note derives from its class.
    EXPECT_EQ(KestMaskTNote::cast(&plain), nullptr);
    std::unique_ptr<KestMaskTNote> note(NewNote());
    EXPECT_EQ(KestMaskTNote::cast(note.get()), note.get());
    EXPECT_EQ(std::wstring(note->isA()->name()), L"KestMaskTNote");
    // Unloading has to take the class out of the registry, or a lookup by name would find a
    // descriptor whose module is gone.
    ASSERT_TRUE(acrxUnloadModule(L"KestNotes.dbx"));
    EXPECT_EQ(acrxFindClassByDxfName(L"KESTMASKTNOTE"), nullptr);
    // The note made above is still alive and is destroyed at the end of the body, and the fixture
    // unloads the module once more, so it has to be back by then.
    ASSERT_TRUE(acrxLoadModule(L"KestNotes.dbx", false));
}

TEST_F(MaskedNote, ATypeFilterOfItsNameAdmitsNotesAlone) {
    // A type filter goes by the DXF name and not by inheritance, so the plain text must fail it
    // although the note is a kind of multiline text.
    resbuf* filter = acutBuildList(RTDXF0, L"KESTMASKTNOTE", RTNONE);
    std::unique_ptr<KestMaskTNote> note(NewNote());
    AcDbMText plain;
    EXPECT_EQ(platform::ed::PassesFilter(*note, filter), true);
    EXPECT_EQ(platform::ed::PassesFilter(plain, filter), false);
    // The list from acutBuildList belongs to the caller.
    acutRelRb(filter);
}

TEST_F(MaskedNote, ANewNoteLeadsUpToItsShelfAndMasksItsText) {
    std::unique_ptr<KestMaskTNote> note(
        new KestMaskTNote(L"Выноска", AcGePoint2d(1, 2), false, true, db->textstyle(), 3.0, -4));
    EXPECT_EQ(KestMaskTNote::RowSeparator(), CString(L"\\P"));
    ExpectNear(note->GetFirstPoint(), {1, 2});
    EXPECT_FALSE(note->IsDrawArrow());
    EXPECT_TRUE(note->IsDrawBorder());
    EXPECT_TRUE(note->IsAutoShelf());
    EXPECT_FALSE(note->IsSimpleNote());
    // The constructor was given -4 as its last argument, and the index is still expected to be 1.
    EXPECT_EQ(note->GetShelfIndex(), 1);
    EXPECT_EQ(note->textHeight(), 3.0);
    EXPECT_EQ(note->textStyle(), db->textstyle());
    EXPECT_TRUE(note->backgroundFillOn());
    EXPECT_TRUE(note->useBackgroundColorOn());
    double scale = 0.0;
    note->getBackgroundScaleFactor(scale);
    EXPECT_EQ(scale, 1.0);
    AcGePoint2d extra(9, 9);
    // The point passed in is only a place for the answer; without an additional point the call
    // returns false.
    EXPECT_FALSE(note->GetAdditionalPnt(extra));
    EXPECT_EQ(note->database(), nullptr);
    EXPECT_EQ(std::wstring(note->contentsConst()), L"Выноска");

    const AcGePoint2d mid = note->GetMidPoint();
    EXPECT_GT(mid.distanceTo(note->GetFirstPoint()), 0.0);
    EXPECT_GT(mid.x, 1.0);
    // Equal steps in x and y from the first point (1, 2) mean that the leader rises to the right
    // at 45 degrees.
    EXPECT_NEAR(mid.x - 1.0, mid.y - 2.0, kTol);
    EXPECT_NEAR(note->location().x, mid.x, kTol);
    // The shelf is as long as the text is wide, but never shorter than the minimum width, and runs
    // to the right from the middle point.
    const double shelf = std::max(note->GetMinTableWidth(), note->GetTableWidth());
    ExpectNear(note->GetLastPoint(), mid + AcGeVector2d(shelf, 0));
}

TEST_F(MaskedNote, TheLastPointKeepsOnlyItsDirectionAndTheShelfItsLength) {
    std::unique_ptr<KestMaskTNote> note(NewNote(L"a much longer row of the note"));
    const AcGePoint2d mid = note->GetMidPoint();
    const double shelf = note->GetTableWidth();
    // The lengths below equal the text width only while it exceeds the minimum, so the test stops
    // here if the text is too short.
    ASSERT_GT(shelf, note->GetMinTableWidth());
    // The point given lies 0.5 below the middle one. Only the downward direction is kept, and the
    // length is that of the shelf.
    ASSERT_EQ(note->SetLastPoint(mid + AcGeVector2d(0, -0.5)), Acad::eOk);
    ExpectNear(note->GetLastPoint(), mid + AcGeVector2d(0, -shelf));
    // What the shelf recalculation does: a tenth along the same direction.
    note->SetLastPoint(mid + (note->GetLastPoint() - mid).normal() * 0.1);
    ExpectNear(note->GetLastPoint(), mid + AcGeVector2d(0, -shelf));

    // With automatic alignment off, moving the middle point carries the shelf along in the
    // direction it had, here still downwards.
    note->SetAutoShelf(false);
    note->SetMidPoint({0, 50});
    ExpectNear(note->GetLastPoint(), AcGePoint2d(0, 50 - shelf));
    EXPECT_EQ(note->location(), AcGePoint3d(0, 50, 0));
    // Automatic alignment turns the shelf to the side the middle point lies on.
    note->SetAutoShelf(true);
    // The first point is at x = 10 and the middle one goes to x = -20, to its left, so the shelf
    // runs left and ends at -20 - shelf.
    note->SetMidPoint({-20, 50});
    ExpectNear(note->GetLastPoint(), AcGePoint2d(-20 - shelf, 50));
    // The middle point now lies to the right of the first one, yet the shelf still points left:
    // moving the first point neither shifts nor turns it.
    note->SetFirstPoint({-40, 0});
    ExpectNear(note->GetMidPoint(), {-20, 50});
    ExpectNear(note->GetLastPoint(), AcGePoint2d(-20 - shelf, 50));
}

// One edit of a cell: the text before, the zero-based cell, whether to replace it or insert, the
// expected answer and the whole text afterwards.
struct CellCase {
    const wchar_t* contents;
    int row;
    int col;
    bool replace;
    bool accepted;
    const wchar_t* after;
};

TEST_F(MaskedNote, CellsAreTheRowsAndTabSeparatedColumnsOfTheText) {
    // Replacing changes the cell in place, while inserting at row 0 puts a new row above the old
    // ones. In the third case row 1 has one cell but the table has two columns, so the missing
    // cell is added after a tab. Rows and columns outside the table, negative ones included, are
    // refused and leave the text alone.
    const CellCase cases[] = {
        {L"a\\Pb", 1, 0, true, true, L"a\\Px"},
        {L"a\\Pb", 0, 0, false, true, L"x\\Pa\\Pb"},
        {L"a\tb\\Pc", 1, 1, true, true, L"a\tb\\Pc\tx"},
        {L"a\\Pb", 2, 0, true, false, L"a\\Pb"},
        {L"a\\Pb", 0, 1, true, false, L"a\\Pb"},
        {L"a\\Pb", -1, 0, true, false, L"a\\Pb"},
        {L"a\\Pb", 0, -1, false, false, L"a\\Pb"},
    };
    // Each case starts from a new note, so one edit cannot affect the next.
    for (const CellCase& c : cases) {
        std::unique_ptr<KestMaskTNote> note(NewNote(c.contents));
        EXPECT_EQ(note->SetCellText(L"x", c.row, c.col, c.replace), c.accepted) << c.contents;
        EXPECT_EQ(std::wstring(note->contentsConst()), c.after) << c.contents;
    }
    std::unique_ptr<KestMaskTNote> note(NewNote(L"Ду 100\tх2\\PL=25 м"));
    EXPECT_EQ(note->GetRowCount(), 2);
    // The widest row sets the number of columns: the first has two cells, the second one.
    EXPECT_EQ(note->GetColCount(), 2);
    CString cell;
    EXPECT_TRUE(note->GetCellText(cell, 0, 1));
    EXPECT_EQ(cell, CString(L"х2"));
    EXPECT_TRUE(note->GetCellText(cell, 1, 0));
    EXPECT_EQ(cell, CString(L"L=25 м"));
    // Column 1 exists in the table but not in this row, so reading fails where SetCellText would
    // add the cell.
    EXPECT_FALSE(note->GetCellText(cell, 1, 1));
    EXPECT_FALSE(note->GetCellText(cell, 2, 0));
}

TEST_F(MaskedNote, ALongerCellLengthensTheShelf) {
    std::unique_ptr<KestMaskTNote> note(NewNote(L"1"));
    const AcGePoint2d mid = note->GetMidPoint();
    // The single digit is narrower than the minimum, so the shelf starts at the minimum width.
    ExpectNear(note->GetLastPoint(), mid + AcGeVector2d(note->GetMinTableWidth(), 0));
    // The edit has to move the last point as well, or the shelf would stay at its old length under
    // the longer text.
    ASSERT_TRUE(note->SetCellText(L"a row far longer than three heights", 0, 0, true));
    EXPECT_GT(note->GetTableWidth(), note->GetMinTableWidth());
    ExpectNear(note->GetLastPoint(), mid + AcGeVector2d(note->GetTableWidth(), 0));
}

TEST_F(MaskedNote, SettersNeedTheNoteOpenForWrite) {
    const AcDbObjectId id = add(NewNote());
    // The note is in the drawing and open for read only, so each setter has to refuse. SetCellText
    // answers with a bool and therefore gives false, not a status.
    AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForRead);
    ASSERT_EQ(note.openStatus(), Acad::eOk);
    EXPECT_EQ(note->SetDrawArrow(false), Acad::eNotOpenForWrite);
    EXPECT_EQ(note->SetDrawBorder(true), Acad::eNotOpenForWrite);
    EXPECT_EQ(note->SetSimpleNote(true), Acad::eNotOpenForWrite);
    EXPECT_EQ(note->SetAutoShelf(false), Acad::eNotOpenForWrite);
    EXPECT_EQ(note->SetArrowLength(4.0), Acad::eNotOpenForWrite);
    EXPECT_EQ(note->SetMidPoint({0, 0}), Acad::eNotOpenForWrite);
    EXPECT_FALSE(note->SetCellText(L"x", 0, 0, true));
    // A refusal must also leave the values alone: the arrow is still on and the border still off,
    // as NewNote made them.
    EXPECT_TRUE(note->IsDrawArrow());
    EXPECT_FALSE(note->IsDrawBorder());
}

TEST_F(MaskedNote, MovingAndScalingCarryEveryPointAndTheArrow) {
    std::unique_ptr<KestMaskTNote> note(NewNote());
    note->SetAdditionalPnt({12, 21}, true);
    note->SetArrowLength(3.0);
    const AcGePoint2d mid = note->GetMidPoint();
    AcGeMatrix3d scaling;
    scaling.setToScaling(2.0, AcGePoint3d::kOrigin);
    // Doubling about the origin takes (10, 20) to (20, 40) and the extra point (12, 21) to (24,
    // 42). The lengths follow: the arrow goes from 3 to 6 and the text height from 2.5 to 5.
    ASSERT_EQ(note->transformBy(scaling), Acad::eOk);
    ExpectNear(note->GetFirstPoint(), {20, 40});
    ExpectNear(note->GetMidPoint(), {mid.x * 2, mid.y * 2});
    AcGePoint2d extra;
    EXPECT_TRUE(note->GetAdditionalPnt(extra));
    ExpectNear(extra, {24, 42});
    EXPECT_EQ(note->GetArrowLength(), 6.0);
    EXPECT_EQ(note->textHeight(), 5.0);
    // The widths are asked for again after the scaling, because the shelf has to fit the enlarged
    // text.
    const double shelf = std::max(note->GetMinTableWidth(), note->GetTableWidth());
    ExpectNear(note->GetLastPoint(), note->GetMidPoint() + AcGeVector2d(shelf, 0));

    AcGeMatrix3d move;
    move.setToTranslation({1, 1, 0});
    ASSERT_EQ(note->transformBy(move), Acad::eOk);
    ExpectNear(note->GetFirstPoint(), {21, 41});
}

TEST_F(MaskedNote, ItDrawsLeaderArrowShelfFrameMaskAndCells) {
    // Three rows, the first with two cells, make the four texts counted below.
    std::unique_ptr<KestMaskTNote> note(NewNote(L"Ду 100\tх2\\PL=25 м\\Pi=0,003"));
    note->SetDrawBorder(true);
    note->SetAdditionalPnt({10, 25}, true);
    platform::gi::RecordedDraw draw(platform::gi::DrawContext(db.get(), false));
    ASSERT_TRUE(note->worldDraw(&draw));
    using Kind = platform::gi::Primitive::Kind;
    // The pointers lead into the recorder's own list, so they hold only while draw is alive and
    // records nothing more.
    std::vector<const platform::gi::Primitive*> polygons, polylines, texts;
    for (const platform::gi::Primitive& p : draw.primitives()) {
        if (p.kind == Kind::kPolygon) polygons.push_back(&p);
        if (p.kind == Kind::kPolyline) polylines.push_back(&p);
        if (p.kind == Kind::kText) texts.push_back(&p);
    }
    ASSERT_EQ(polygons.size(), 2u);  // the mask, then the arrow
    EXPECT_EQ(polygons[0]->fill, kAcGiFillAlways);
    // The arrow's outline starts with its tip, on the annotated point.
    EXPECT_EQ(polygons[1]->points[0], AcGePoint3d(10, 20, 0));
    ASSERT_GE(polylines.size(), 2u);
    EXPECT_EQ(polylines[0]->points.size(), 3u);  // through the extra point
    const AcGePoint2d mid = note->GetMidPoint();
    const AcGePoint2d last = note->GetLastPoint();
    EXPECT_EQ(polylines[1]->points[0], AcGePoint3d(mid.x, mid.y, 0));
    EXPECT_EQ(polylines[1]->points[1], AcGePoint3d(last.x, last.y, 0));
    // The frame, the line between the second and third rows and the column line.
    EXPECT_EQ(polylines.size(), 5u);
    // Texts come row by row: 0 and 1 are the cells of the first row, and 2 opens the second.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0]->text, L"Ду 100");
    EXPECT_GT(texts[0]->points[0].y, mid.y);  // above the shelf
    EXPECT_LT(texts[2]->points[0].y, mid.y);  // the first row below it
    // A simple note puts all its rows above the shelf, so no text may lie below the middle point,
    // unlike in the drawing just checked.
    note->SetSimpleNote(true);
    platform::gi::RecordedDraw simple(platform::gi::DrawContext(db.get(), false));
    note->worldDraw(&simple);
    for (const platform::gi::Primitive& p : simple.primitives())
        if (p.kind == Kind::kText) {
            EXPECT_GT(p.points[0].y, mid.y) << platform::WideToUtf8(p.text);
        }
}

// The box of the note, checked to hold every line and area it draws.
AcDbExtents ExpectExtentsHoldTheDrawing(KestMaskTNote& note, AcDbDatabase* db) {
    AcDbExtents box;
    EXPECT_EQ(note.getGeomExtents(box), Acad::eOk);
    platform::gi::RecordedDraw draw(platform::gi::DrawContext(db, false));
    EXPECT_TRUE(note.worldDraw(&draw));
    for (const platform::gi::Primitive& p : draw.primitives()) {
        // Texts are left out, so the check covers the points of lines and filled areas only.
        if (p.kind == platform::gi::Primitive::Kind::kText) continue;
        for (const AcGePoint3d& point : p.points) {
            EXPECT_GE(point.x, box.minPoint().x - kTol);
            EXPECT_LE(point.x, box.maxPoint().x + kTol);
            EXPECT_GE(point.y, box.minPoint().y - kTol);
            EXPECT_LE(point.y, box.maxPoint().y + kTol);
        }
    }
    // Handed back so that a test can also compare the exact edges; holding everything alone would
    // not show a box that is too large.
    return box;
}

TEST_F(MaskedNote, ItsExtentsHoldEverythingItDraws) {
    std::unique_ptr<KestMaskTNote> note(NewNote(L"Ду 100\tх2\\PL=25 м"));
    note->SetDrawBorder(true);
    note->SetAdditionalPnt({4, 26}, true);
    const AcDbExtents box = ExpectExtentsHoldTheDrawing(*note, db.get());
    EXPECT_EQ(box.minPoint().x, 4.0);   // the extra point, left of the annotated one
    EXPECT_EQ(box.minPoint().y, 20.0);  // the annotated point, below the text
}

// As a note placed in a user frame turned by 30° lies.
TEST_F(MaskedNote, TurnedItsExtentsStillHoldWhatItDraws) {
    std::unique_ptr<KestMaskTNote> note(NewNote(L"Т1 %%C108,00 x4,00"));
    note->SetDrawBorder(true);
    // Once turned, the text's rectangle no longer runs along the axes, so a box made from its
    // plain width and height would miss some corners.
    ASSERT_EQ(note->transformBy(
                  AcGeMatrix3d::rotation(M_PI / 6, AcGeVector3d::kZAxis, AcGePoint3d(100, 50, 0))),
              Acad::eOk);
    ExpectExtentsHoldTheDrawing(*note, db.get());
}

TEST_F(MaskedNote, ItSurvivesCopyEraseAndUndo) {
    const AcDbObjectId id = add(NewNote());
    {
        AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForRead);
        // The copy belongs to no drawing, so the unique_ptr has to free it.
        std::unique_ptr<AcDbObject> copy(note->clone());
        auto* twin = KestMaskTNote::cast(copy.get());
        ASSERT_NE(twin, nullptr);
        ExpectNear(twin->GetMidPoint(), note->GetMidPoint());
        EXPECT_EQ(twin->IsDrawArrow(), note->IsDrawArrow());
        EXPECT_TRUE(twin->backgroundFillOn());
    }
    platform::db::UndoLog& log = db->undoLog();
    // A group is one step of undo. The edits and the erasure go into separate groups so that they
    // can be taken back one at a time.
    log.beginGroup();
    {
        AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForWrite);
        note->SetMidPoint({100, 100});
        note->SetDrawBorder(true);
    }
    log.endGroup();
    log.beginGroup();
    {
        AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForWrite);
        note->erase();
    }
    log.endGroup();
    EXPECT_TRUE(id.isErased());
    // Steps come back in reverse order: the first undo brings the note back, and the second
    // restores its middle point and its missing border.
    ASSERT_EQ(log.undo(), Acad::eOk);
    EXPECT_FALSE(id.isErased());
    ASSERT_EQ(log.undo(), Acad::eOk);
    AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForRead);
    ASSERT_EQ(note.openStatus(), Acad::eOk);
    EXPECT_FALSE(note->IsDrawBorder());
    EXPECT_NE(note->GetMidPoint(), AcGePoint2d(100, 100));
}

TEST_F(MaskedNote, EverythingComesBackFromTheDrawingFileAndTheOracleReadsIt) {
    auto* made = NewNote(L"Ду 100\tх2\\PL=25 м");
    made->SetAdditionalPnt({11, 24}, true);
    // These values differ from those of a fresh note, such as a shelf index of 2 instead of 1 and
    // a mask scale of 1.5 instead of 1, so one lost in the file would show.
    made->SetSimpleNote(true);
    made->SetAutoShelf(false);
    made->SetArrowLength(1.75);
    made->SetShelfIndex(2);
    made->setBackgroundScaleFactor(1.5);
    const AcGePoint2d mid = made->GetMidPoint();
    const AcGePoint2d last = made->GetLastPoint();
    const AcDbObjectId id = add(made);
    dbtest::TempFolder folder;
    const std::wstring file = dbtest::Wide(folder / "note.dxf");
    ASSERT_EQ(db->saveAs(file.c_str()), Acad::eOk);

    // The false asks for an empty database with no default contents, as reading a file into it
    // requires.
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(file.c_str()), Acad::eOk);
    AcDbObjectId backId;
    // Object ids are valid within one session's database only. The handle is saved with the
    // object, so it finds the same note in the drawing read back.
    ASSERT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
    AcDbObjectPointer<KestMaskTNote> note(backId, AcDb::kForRead);
    ASSERT_EQ(note.openStatus(), Acad::eOk);
    ExpectNear(note->GetFirstPoint(), {10, 20});
    ExpectNear(note->GetMidPoint(), mid);
    ExpectNear(note->GetLastPoint(), last);
    AcGePoint2d extra;
    EXPECT_TRUE(note->GetAdditionalPnt(extra));
    ExpectNear(extra, {11, 24});
    EXPECT_TRUE(note->IsDrawArrow());
    EXPECT_FALSE(note->IsDrawBorder());
    EXPECT_TRUE(note->IsSimpleNote());
    EXPECT_FALSE(note->IsAutoShelf());
    EXPECT_EQ(note->GetArrowLength(), 1.75);
    EXPECT_EQ(note->GetShelfIndex(), 2);
    EXPECT_EQ(std::wstring(note->contentsConst()), L"Ду 100\tх2\\PL=25 м");
    EXPECT_TRUE(note->backgroundFillOn());
    EXPECT_TRUE(note->useBackgroundColorOn());
    double scale = 0.0;
    note->getBackgroundScaleFactor(scale);
    EXPECT_EQ(scale, 1.5);

    ACHAR handle[32];
    id.handle().getIntoAsciiBuffer(handle, 32);
    // The script looks at the saved file apart from the reader tested above. Each expectation is a
    // subclass, a group code and a value; the subclass is needed because code 90 occurs both in
    // the text's part and in the note's own.
    const dbtest::ProgramResult oracle = dbtest::RunScript(
        "custom_entity_oracle.py",
        {platform::WideToUtf8(file), platform::WideToUtf8(handle), "KESTMASKTNOTE",
         "AcDbMText:90=2", "AcDbMText:45=1.5", "KestMaskTNote:70=1", "KestMaskTNote:10=10,20",
         "KestMaskTNote:13=11,24", "KestMaskTNote:290=1", "KestMaskTNote:293=1",
         "KestMaskTNote:294=0", "KestMaskTNote:40=1.75", "KestMaskTNote:90=2"});
    EXPECT_EQ(oracle.exitCode, 0) << oracle.output;
}

}  // namespace
