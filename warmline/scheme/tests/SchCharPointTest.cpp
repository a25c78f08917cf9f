// A characteristic point of the network diagram: its circle and note as drawn, its map, and
// the radius its collection gives an edited circle that lies on nets.

#include <gtest/gtest.h>

#include "core/params/CoreMapAccess.h"
#include "notes/KestNotes/KestMaskTNote.h"
#include "platform/db/entities/Circle.h"
#include "warmline/scheme/charpoint/SchCharPointCollection.h"
#include "warmline/scheme/tests/SchemeDrawing.h"
#include "warmline/session/tests/CommandEdits.h"

namespace {

using namespace schemetest;
using wl::scheme::CSchCharPoint;
using wl::scheme::SchCharPointInfo;

// The helpers work on the circle in the drawing, not on the point's info. A test can thus edit the
// circle as a user would and then see what UpdateData makes of it.
class SchCharPointDrawing : public SchemeDrawing {
protected:
    wl::scheme::CSchCharPointCollection& Points() { return draft->GetSchCharPointCollection(); }

    CSchCharPoint& MakePoint(const SchCharPointInfo& info) { return Make(Points(), info); }

    // The drawn radius, which may differ from GetInfo().radius until the collection has taken up
    // an edit.
    double RadiusOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbCircle> circle(id, AcDb::kForRead);
        EXPECT_EQ(circle.openStatus(), Acad::eOk);
        return circle->radius();
    }

    void SetRadius(const AcDbObjectId& id, double radius) {
        AcDbObjectPointer<AcDbCircle> circle(id, AcDb::kForWrite);
        ASSERT_EQ(circle->setRadius(radius), Acad::eOk);
    }

    void MoveCentre(const AcDbObjectId& id, const AcGePoint3d& centre) {
        AcDbObjectPointer<AcDbCircle> circle(id, AcDb::kForWrite);
        ASSERT_EQ(circle->setCenter(centre), Acad::eOk);
    }
};

TEST_F(SchCharPointDrawing, APointIsACircleWithItsMarkingInANote) {
    const CSchCharPoint& point = MakePoint({{10, 5}, L"ХТ-3", 2.5});
    AcDbObjectPointer<AcDbCircle> circle(point.getObjectId(), AcDb::kForRead);
    ASSERT_EQ(circle.openStatus(), Acad::eOk);
    // The point's position is flat; the circle is drawn at height 0.
    EXPECT_EQ(circle->center(), AcGePoint3d(10, 5, 0));
    EXPECT_DOUBLE_EQ(circle->radius(), 2.5);
    EXPECT_EQ(LayerOf(point.getObjectId()), "ВЛ_СХЕМА_ХТ");
    circle.close();

    // The note is a separate entity, so it is looked for in model space; finding exactly one shows
    // that the point made no second note.
    const std::vector<AcDbObjectId> notes = InModelSpace<KestMaskTNote>();
    ASSERT_EQ(notes.size(), 1u);
    AcDbObjectPointer<KestMaskTNote> note(notes[0], AcDb::kForRead);
    // Searched for rather than compared whole, as the contents may hold more than the marking.
    EXPECT_NE(CString(note->contentsConst()).Find(L"ХТ-3"), -1);
    // At the scale number 1000 the note's text is the option's height.
    EXPECT_DOUBLE_EQ(note->textHeight(), 1.75);
    // The note's first point is the circle's centre, not its rim.
    EXPECT_EQ(note->GetFirstPoint(), AcGePoint2d(10, 5));
    EXPECT_EQ(LayerOf(notes[0]), "ВЛ_СХЕМА_ХТ_ВЫНОСКА");
}

TEST_F(SchCharPointDrawing, AnEditedCircleOnNetsTakesTheRadiusThatHoldsTheirPipeLines) {
    // Two nets meet at (10, 0), each with two pipe lines 3 apart about its axis.
    MakeNet(TwoLineNet({0, 0}, {10, 0}));
    MakeNet(TwoLineNet({10, 0}, {10, 10}));
    const CSchCharPoint& point = MakePoint({{10, 0}, L"ХТ-1", 1.0});
    // Neither the 1.0 it was made with nor this 7.0 is the fitted radius, so the 3.0 below can
    // only come from the nets: 1.5 to the nearest point of a line, plus 1.5.
    SetRadius(point.getObjectId(), 7.0);
    ASSERT_TRUE(Points().UpdateData(point.getObjectId()));
    // The farthest line end is (11.5, 1.5) from the second net... but the nearest point of
    // each line counts: 1.5 away, and half the spacing more.
    EXPECT_DOUBLE_EQ(point.GetInfo().radius, 3.0);
    // The fitted radius is also written back to the circle, replacing the 7.0.
    EXPECT_DOUBLE_EQ(RadiusOf(point.getObjectId()), 3.0);
}

// The point starts at the net's end with the radius 3.0 that a fit would give there. At (20, 20)
// it touches no net, so the new centre and the radius 5.0 are both taken from the circle as
// edited.
TEST_F(SchCharPointDrawing, OffEveryNetTheRadiusStaysAsLoaded) {
    MakeNet(TwoLineNet({0, 0}, {10, 0}));
    const CSchCharPoint& point = MakePoint({{10, 0}, L"ХТ-1", 3.0});
    MoveCentre(point.getObjectId(), AcGePoint3d(20, 20, 0));
    SetRadius(point.getObjectId(), 5.0);
    ASSERT_TRUE(Points().UpdateData(point.getObjectId()));
    EXPECT_EQ(point.GetInfo().pos, CPoint2d(20, 20));
    EXPECT_DOUBLE_EQ(point.GetInfo().radius, 5.0);
}

// Reading the graphics part fails without "radius", but the position is read first and stays set,
// so a false result does not mean the info is unchanged.
TEST_F(SchCharPointDrawing, TheMapHoldsThePlaceholderAndNeedsTheRadius) {
    CSchCharPoint point(SchCharPointInfo{{1, 2}, L"ХТ", 4});
    CoreMap map;
    point.Data2Map(map, CKestObject::eXData);
    int placeholder = 0;
    ASSERT_TRUE(GetDataFromCoreMap(map, L"bugFix", placeholder));
    EXPECT_EQ(placeholder, 1);

    CSchCharPoint read;
    CoreMap graphics;
    SetDataToCoreMap(graphics, L"pos", AcGePoint2d(7, 8));
    EXPECT_FALSE(read.Map2Data(graphics, CKestObject::eGrafix));
    EXPECT_EQ(read.GetInfo().pos, CPoint2d(7, 8));
    SetDataToCoreMap(graphics, L"radius", 2.0);
    EXPECT_TRUE(read.Map2Data(graphics, CKestObject::eGrafix));
    EXPECT_DOUBLE_EQ(read.GetInfo().radius, 2.0);
}

// The ids come newest first, the reverse of the order in which the points were made.
TEST_F(SchCharPointDrawing, PointsAreWatchedFromTheNewest) {
    const CSchCharPoint& first = MakePoint({{0, 0}, L"1", 1});
    const CSchCharPoint& last = MakePoint({{5, 0}, L"2", 1});
    AcDbObjectIdArray ids;
    Points().GetObjectIds(ids);
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(ids[0], last.getObjectId());
    EXPECT_EQ(ids[1], first.getObjectId());
    CString hint;
    ASSERT_TRUE(Points().GetObjectHint(first.getObjectId(), hint));
    EXPECT_EQ(hint, CString(L"ХТ на схеме"));
    EXPECT_EQ(Points().GetClassName(), CString(L"CSchCharPointCollection"));
    // The tree filler is asked for through a non-const reference. The cast is valid because the
    // object itself is not const, only the reference kept above.
    auto& point = const_cast<CSchCharPoint&>(last);
    EXPECT_EQ(point.GetTreeFiller()->GetTypeName(), CString(L"Схема ХТ"));
    EXPECT_EQ(point.GetTreeFiller()->GetItemName(), CString(L"2"));
}

// The base fixture is built first, so its draft member exists when the command edits take it.
class SchCharPointEdits : public SchCharPointDrawing {
protected:
    drafttest::CommandEdits edits{draft};
};

TEST_F(SchCharPointEdits, AMovedCircleIsReadAgainAtItsNewCentre) {
    // With radius 3 about (60, 20), the pick at (57, 20) falls on the circle's leftmost point.
    const CSchCharPoint& point = MakePoint({{60, 20}, L"ХТ-1", 3.0});
    // Picked below and to the left, away from the note, which rises to the left.
    edits.Run({L"MOVE", L"57,20", L"", L"60,20", L"80,20"});
    // The move from (60, 20) to (80, 20) shifts the centre by 20 along x. Off every net, the
    // radius stays 3.
    EXPECT_EQ(point.GetInfo().pos, CPoint2d(80, 20));
    EXPECT_DOUBLE_EQ(point.GetInfo().radius, 3.0);
    // (80, 17) is the lowest point of the moved circle, 20 - 3, so the pick finds it at its new
    // place. Erasing the circle by command also takes the point out of the collection.
    edits.Run({L"ERASE", L"80,17", L""});
    EXPECT_TRUE(Points().GetObjects().empty());
}

}  // namespace
