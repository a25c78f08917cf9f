/*
 * Exercises the section mark as an object, as a drawing and as a record in a saved file, with its
 * module loaded around each test. NewMark supplies the same mark throughout: its base is (10, 5)
 * and it is turned a quarter round, so Along is (0, 1), Across is (-1, 0) and the inner shelf ends
 * lie at (5, 5) and (15, 5). Some tests hold the mark alone, while others put it into the drawing
 * and reach it by its id.
 */
#include <cmath>
#include <numbers>

#include "notes/KestSection/KestSection.h"
#include "platform/db/objects/UndoLog.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/gi/RecordedDraw.h"
#include "platform/rx/DynamicLinker.h"

namespace {

// Needed where a sine or cosine takes part: the cosine of pi/2 is not exactly 0 in a double.
// Values stored unchanged are compared exactly.
constexpr double kTol = 1e-9;

void ExpectNear(const AcGePoint2d& found, const AcGePoint2d& wanted) {
    EXPECT_NEAR(found.x, wanted.x, kTol);
    EXPECT_NEAR(found.y, wanted.y, kTol);
}

// As the plan's trace labels make it: turned a quarter round, about (10, 5).
KestSection* NewMark() {
    // The arrow and its head are both 2.5 long, so this mark has no stems. The caller takes over
    // the new object.
    return new KestSection(L"3", AcGePoint2d(10, 5), std::numbers::pi / 2, 2.5, 18.0, 2.5, 0.15,
                           5.0, 10.0, 0.25, 1.5, 2.5, AcDbObjectId::kNull);
}

class SectionMark : public dbtest::DrawingTest {
protected:
    // EXPECT and not ASSERT, because the fatal form returns from the function and cannot be used
    // in a constructor.
    SectionMark() { EXPECT_TRUE(acrxLoadModule(L"KestSection.dbx", false)); }
    // This body runs before the base fixture is destroyed, so the module goes while the fixture's
    // own members still exist.
    ~SectionMark() override { acrxUnloadModule(L"KestSection.dbx"); }
};

TEST_F(SectionMark, TheModuleRegistersTheClassAsATextKind) {
    ASSERT_NE(KestSection::desc(), nullptr);
    EXPECT_EQ(acrxFindClassByDxfName(L"KESTSECTION"), KestSection::desc());
    EXPECT_TRUE(KestSection::desc()->isDerivedFrom(AcDbText::desc()));
    AcDbText plain;
    // A plain text must not pass for a mark, though the reverse kinship holds.
    EXPECT_EQ(KestSection::cast(&plain), nullptr);
    std::unique_ptr<KestSection> mark(NewMark());
    EXPECT_EQ(KestSection::cast(mark.get()), mark.get());
    ASSERT_TRUE(acrxUnloadModule(L"KestSection.dbx"));
    EXPECT_EQ(acrxFindClassByDxfName(L"KESTSECTION"), nullptr);
    // Loaded again before the mark held above is destroyed at the end of the test, and so that the
    // fixture has something to unload.
    ASSERT_TRUE(acrxLoadModule(L"KestSection.dbx", false));
}

TEST_F(SectionMark, TheArrowsPointAlongTheMarkAndTheShelvesStandAcrossIt) {
    std::unique_ptr<KestSection> mark(NewMark());
    EXPECT_EQ(std::wstring(mark->textStringConst()), L"3");
    EXPECT_EQ(mark->height(), 2.5);
    EXPECT_NEAR(mark->rotation(), std::numbers::pi / 2, kTol);
    EXPECT_NEAR(mark->GetDirect().x, 0.0, kTol);
    EXPECT_NEAR(mark->GetDirect().y, 2.5, kTol);
    AcGePoint2d first, second;
    mark->GetInsideShelfPnt(first, second);
    ExpectNear(first, {5, 5});
    ExpectNear(second, {15, 5});

    // Seen from the base (10, 5) these points lie 3 and -4 across the mark. The distances outlast
    // the new base and rotation, so at the origin with rotation 0 they come out as (0, 3) and (0,
    // -4).
    mark->SetInsideShelfPnt({7, 5}, {14, 5});
    mark->SetBasePoint({0, 0});
    mark->setRotation(0.0);
    mark->GetInsideShelfPnt(first, second);
    ExpectNear(first, {0, 3});
    ExpectNear(second, {0, -4});
    EXPECT_NEAR(mark->GetDirect().x, 2.5, kTol);
    mark->SetSectionNumber(L"12а");
    EXPECT_EQ(mark->GetSectionNumber(), CString(L"12а"));
    // The number stands beyond the first shelf's outer end.
    EXPECT_NEAR(mark->position().y, 3 + 5 + 1.25, kTol);
    // Half of the new height is 2, so the number moves from 9.25 to 10 while the shelf stays.
    mark->setHeight(4.0);
    EXPECT_NEAR(mark->position().y, 3 + 5 + 2.0, kTol);
}

TEST_F(SectionMark, ScalingCarriesEverySizeButTheArrowAngle) {
    std::unique_ptr<KestSection> mark(NewMark());
    AcGeMatrix3d scaling;
    // Scaling about the origin moves the base as well, from (10, 5) to (20, 10).
    scaling.setToScaling(2.0, AcGePoint3d::kOrigin);
    ASSERT_EQ(mark->transformBy(scaling), Acad::eOk);
    ExpectNear(mark->GetBasePoint(), {20, 10});
    const KestSectionSizes& sizes = mark->GetSizes();
    EXPECT_EQ(sizes.arrowLength, 5.0);
    EXPECT_EQ(sizes.arrowAngle, 18.0);
    EXPECT_EQ(sizes.shelfDistance, 20.0);
    // Doubling a double only changes its exponent, so twice 0.15 equals 0.3 exactly and no
    // tolerance is needed.
    EXPECT_EQ(sizes.arrowEndWidth, 0.3);
    EXPECT_EQ(mark->height(), 5.0);
    AcGePoint2d first, second;
    mark->GetInsideShelfPnt(first, second);
    // The inner distance grows from 5 to 10, and 10 to the left of the new base (20, 10) is (10,
    // 10).
    ExpectNear(first, {10, 10});
}

TEST_F(SectionMark, ACopyKeepsTheMarkAndUndoBringsAnErasedOneBack) {
    auto* made = NewMark();
    // Distances 4 and -3 do not follow from the shelf distance of 10, so the copy can show them
    // only if it carries them itself.
    made->SetInsideShelfPnt({6, 5}, {13, 5});
    const AcDbObjectId id = add(made);
    {
        AcDbObjectPointer<KestSection> mark(id, AcDb::kForRead);
        std::unique_ptr<AcDbObject> copy(mark->clone());
        auto* twin = KestSection::cast(copy.get());
        ASSERT_NE(twin, nullptr);
        AcGePoint2d first, second;
        twin->GetInsideShelfPnt(first, second);
        ExpectNear(first, {6, 5});
        EXPECT_EQ(twin->GetSizes().arrowEndWidth, 0.15);
    }
    // The group holds the erasing alone, so a single undo brings the mark back without also
    // undoing its adding.
    db->undoLog().beginGroup();
    {
        // The inner block closes the mark before the group ends and the undo runs.
        AcDbObjectPointer<KestSection> mark(id, AcDb::kForWrite);
        mark->erase();
    }
    db->undoLog().endGroup();
    ASSERT_EQ(db->undoLog().undo(), Acad::eOk);
    AcDbObjectPointer<KestSection> mark(id, AcDb::kForRead);
    // An erased object does not open this way, so eOk is itself the proof that the mark is back.
    ASSERT_EQ(mark.openStatus(), Acad::eOk);
    EXPECT_EQ(mark->GetSizes().shelfDistance, 10.0);
}

TEST_F(SectionMark, ItDrawsTwoShelvesTwoArrowsAndItsNumber) {
    std::unique_ptr<KestSection> mark(NewMark());
    platform::gi::RecordedDraw draw(platform::gi::DrawContext(db.get(), false));
    ASSERT_TRUE(mark->worldDraw(&draw));
    using Kind = platform::gi::Primitive::Kind;
    int polygons = 0, lines = 0;
    const platform::gi::Primitive* text = nullptr;
    for (const platform::gi::Primitive& p : draw.primitives()) {
        if (p.kind == Kind::kPolygon) {
            ++polygons;
            EXPECT_EQ(p.fill, kAcGiFillAlways);
        }
        if (p.kind == Kind::kPolyline) ++lines;
        if (p.kind == Kind::kText) text = &p;
    }
    // Two shelves and two heads. The shelves are recorded first, so primitive 2 is the first head
    // and its point 0 the tip: 8.5 left of the base and 2.5 along the mark, at (1.5, 7.5).
    EXPECT_EQ(polygons, 4);
    EXPECT_EQ(lines, 0);  // the heads are as long as the arrows
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, L"3");
    // The first shelf's head: its tip 2.5 along the mark from 1.5 inside the outer end.
    EXPECT_NEAR(draw.primitives()[2].points[0].x, 10 - 5 - 5 + 1.5, kTol);
    EXPECT_NEAR(draw.primitives()[2].points[0].y, 5 + 2.5, kTol);
}

TEST_F(SectionMark, EverythingComesBackFromTheDrawingFileAndTheOracleReadsIt) {
    auto* made = NewMark();
    // Uneven ends again, so that the file has to hold both distances and not just the shelf
    // distance.
    made->SetInsideShelfPnt({6, 5}, {13, 5});
    const AcDbObjectId id = add(made);
    dbtest::TempFolder folder;
    const std::wstring file = dbtest::Wide(folder / "mark.dxf");
    ASSERT_EQ(db->saveAs(file.c_str()), Acad::eOk);
    // Made without the default drawing contents, since readDwgFile fills the database from the
    // file.
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(file.c_str()), Acad::eOk);
    AcDbObjectId backId;
    // An object id belongs to one database, while the handle is saved with the entity, so the
    // handle finds the mark in the second one.
    ASSERT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
    AcDbObjectPointer<KestSection> mark(backId, AcDb::kForRead);
    ASSERT_EQ(mark.openStatus(), Acad::eOk);
    ExpectNear(mark->GetBasePoint(), {10, 5});
    EXPECT_EQ(mark->GetSizes().arrowEndWidth, 0.15);
    EXPECT_EQ(mark->GetSizes().shelfDistance, 10.0);
    EXPECT_EQ(mark->GetSizes().arrowOffset, 1.5);
    AcGePoint2d first, second;
    mark->GetInsideShelfPnt(first, second);
    ExpectNear(first, {6, 5});
    ExpectNear(second, {13, 5});
    EXPECT_EQ(std::wstring(mark->textStringConst()), L"3");

    ACHAR handle[32];
    id.handle().getIntoAsciiBuffer(handle, 32);
    // The script looks at the groups in the file itself, so a mistake that the class's writer and
    // reader share would still show. Code 41 is the arrow angle and 43 the arrow end width; 140
    // and 141 hold the distances 4 and -3 of the ends set above.
    const dbtest::ProgramResult oracle =
        dbtest::RunScript("../../KestNotes/tests/custom_entity_oracle.py",
                          {platform::WideToUtf8(file), platform::WideToUtf8(handle), "KESTSECTION",
                           "KestSection:70=1", "KestSection:12=10,5", "KestSection:41=18",
                           "KestSection:43=0.15", "KestSection:140=4", "KestSection:141=-3"});
    EXPECT_EQ(oracle.exitCode, 0) << oracle.output;
}

}  // namespace
