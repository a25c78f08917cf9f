/*
 * Checks the state that CKestObject keeps without a driver: its action, insert positions, extents,
 * additional ids, related objects, and the drawing path it takes when it is bound to an id.
 * TestPoint stands in as the concrete kind. The path depends on the working database at the moment
 * of binding, so the tests about it switch that database, bind objects, and put the fixture's
 * database back before they close the documents.
 */
#include <gtest/gtest.h>

#include "core/tests/TestKinds.h"
#include "platform/db/entities/Line.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/Document.h"
#include "plinth/geometry2d/Polyline2d.h"

namespace {

using coretest::TestPoint;

class DrawingObject : public dbtest::DrawingTest {};

// Lets the tests write point lists in braces; the order of the points is kept, which the position
// checks rely on.
AcGePoint2dArray Points(std::initializer_list<AcGePoint2d> points) {
    AcGePoint2dArray array;
    for (const AcGePoint2d& p : points) array.append(p);
    return array;
}

TEST_F(DrawingObject, ANewObjectIsIdleWithoutPositionsAndItsGeometricTestsFail) {
    const TestPoint object;
    EXPECT_EQ(object.GetAction(), CKestObject::eNone);
    // The number is pinned along with the name, so an enumerator inserted ahead of eNone would be
    // noticed here.
    EXPECT_EQ(static_cast<int>(object.GetAction()), 4);
    // The origin is a fallback for an object without positions and does not count as one: the next
    // check asks about that very point and must get false.
    EXPECT_EQ(object.GetInsertPosition(), AcGePoint2d::kOrigin);
    EXPECT_FALSE(object.IsObjectInPoint(AcGePoint2d::kOrigin));
    EXPECT_FALSE(object.IsObjectOnLine(geometry::polyline2d(Points({{-1, 0}, {1, 0}}))));
    EXPECT_TRUE(object.getObjectId().isNull());
    EXPECT_TRUE(object.GetExt().isEmpty());
    const CKestObject& base = object;
    // The qualified calls bypass virtual dispatch and reach the base class's own answers, whatever
    // the derived kind overrides.
    EXPECT_EQ(base.CKestObject::XDataKey(), L"");
    EXPECT_EQ(base.CKestObject::Tag(), 0);
    EXPECT_EQ(base.BlockName(), L"");
    EXPECT_EQ(base.GetTemplatePath(), L"");
}

TEST_F(DrawingObject, InsertPositionsReplaceTheFirstOrAppend) {
    TestPoint object;
    object.SetInsertPosition(AcGePoint2d(1, 1));
    // An array is appended while a single point replaces the first position. One point plus two
    // gives 3; the single (9, 9) then takes index 0 and leaves (2, 2) at index 1; two more points
    // give 5.
    object.SetInsertPosition(Points({{2, 2}, {3, 3}}));
    ASSERT_EQ(object.GetInsertPositions().length(), 3);
    object.SetInsertPosition(AcGePoint2d(9, 9));
    EXPECT_EQ(object.GetInsertPositions().length(), 3);
    EXPECT_EQ(object.GetInsertPosition(), AcGePoint2d(9, 9));
    EXPECT_EQ(object.GetInsertPositions()[1], AcGePoint2d(2, 2));
    object.SetInsertPosition(Points({{4, 4}, {5, 5}}));
    EXPECT_EQ(object.GetInsertPositions().length(), 5);
}

TEST_F(DrawingObject, TheObjectIsAtAPointWithinAMillionthOfItsFirstPosition) {
    TestPoint object;
    object.SetInsertPosition(AcGePoint2d(10, 20));
    // The tolerance lies between the two offsets: 1e-7 counts as the same point and 1e-5 does not.
    EXPECT_TRUE(object.IsObjectInPoint(AcGePoint2d(10 + 1e-7, 20)));
    EXPECT_FALSE(object.IsObjectInPoint(AcGePoint2d(10 + 1e-5, 20)));
    EXPECT_TRUE(object.IsObjectOnLine(geometry::polyline2d(Points({{0, 20}, {50, 20}}))));
    EXPECT_FALSE(object.IsObjectOnLine(geometry::polyline2d(Points({{0, 20.001}, {50, 20.001}}))));
    // A polyline without points has nothing to lie on, so the answer is false and not an error.
    EXPECT_FALSE(object.IsObjectOnLine(geometry::polyline2d()));
    object.SetExt(AcDbExtents(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0)));
    // The border belongs to the extents: x = 5 equals the upper limit and is inside, while 5.1 is
    // outside.
    EXPECT_TRUE(object.IsPointInExtents(AcGePoint2d(5, 2)));
    EXPECT_FALSE(object.IsPointInExtents(AcGePoint2d(5.1, 2)));
}

TEST_F(DrawingObject, AdditionalIdsKeepDuplicatesAndLoseOnlyTheFirstOfThem) {
    TestPoint object;
    const AcDbObjectId a = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    const AcDbObjectId b = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)));
    object.appendAdditionId(a);
    AcDbObjectIdArray more;
    more.append(b);
    more.append(a);
    object.appendAdditionId(more);
    // The list is a, b, a at this point. Removing a takes out the one at index 0 and leaves b, a,
    // so an id that was added twice has to be removed twice.
    object.removeAdditionId(a);
    ASSERT_EQ(object.getObjectIdArray().length(), 2);
    EXPECT_EQ(object.getObjectIdArray()[0], b);
    EXPECT_EQ(object.getObjectIdArray()[1], a);
    // An id that is not in the list leaves it unchanged.
    object.removeAdditionId(AcDbObjectId::kNull);
    EXPECT_EQ(object.getObjectIdArray().length(), 2);
    object.ClearAdditionalId();
    EXPECT_TRUE(object.getObjectIdArray().isEmpty());
}

TEST_F(DrawingObject, CopyPropLeavesTheRelatedObjectsAndAssignmentCopiesThem) {
    TestPoint source(add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))));
    source.SetInsertPosition(AcGePoint2d(3, 4));
    source.SetAction(CKestObject::eLoad);
    source.setFilePath(L"/проекты/план.dxf");
    source.SetRelatedObjectsMap({{1, source.getObjectId()}});
    TestPoint target;
    // The target holds two entries and the source one, so the size alone tells after CopyProp()
    // whether the map was left alone.
    target.SetRelatedObjectsMap({{2, AcDbObjectId::kNull}, {3, AcDbObjectId::kNull}});
    target.CopyProp(source);
    EXPECT_EQ(target.getObjectId(), source.getObjectId());
    EXPECT_EQ(target.getHandle(), source.getHandle());
    EXPECT_EQ(target.getFilePath(), L"/проекты/план.dxf");
    EXPECT_EQ(target.GetInsertPosition(), AcGePoint2d(3, 4));
    EXPECT_EQ(target.GetAction(), CKestObject::eLoad);
    EXPECT_EQ(target.GetRelatedObjectsMap().size(), 2u);
    // The cast selects the assignment operator of the base class, which takes the related objects
    // along, unlike CopyProp().
    static_cast<CKestObject&>(target) = source;
    EXPECT_EQ(target.GetRelatedObjectsMap(), source.GetRelatedObjectsMap());
}

TEST_F(DrawingObject, TheFilePathComesFromTheWorkingDrawingWhicheverDrawingHoldsTheId) {
    const CString working = L"/tmp/рабочий.dxf";
    AcApDocument* document =
        acDocManager->addDocument(std::make_unique<AcDbDatabase>(), working.str());
    acdbHostApplicationServices()->setWorkingDatabase(document->database());
    // The line goes into the fixture's database while the document's database is the working one,
    // so the two possible sources of the path differ.
    const AcDbObjectId elsewhere =
        add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), db.get());
    TestPoint bound(elsewhere);
    EXPECT_EQ(bound.getFilePath(), working);
    EXPECT_EQ(bound.getHandle(), elsewhere.handle());
    TestPoint later;
    later.setObjectId(elsewhere);
    EXPECT_EQ(later.getFilePath(), working);
    EXPECT_EQ(later.getObjectId(), elsewhere);
    // The document owns its database, so the fixture's database becomes the working one again
    // before closeAll(); otherwise the host could be left with a database that is gone.
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    acDocManager->closeAll();
}

// The objects bound in one drawing share its path's text: a later name of the drawing is the
// later objects' alone, and an object given a path of its own keeps it apart.
TEST_F(DrawingObject, ObjectsBoundBeforeTheDrawingsRenameKeepTheNameTheyWereBoundUnder) {
    AcApDocument* document =
        acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"/tmp/первый.dxf");
    acdbHostApplicationServices()->setWorkingDatabase(document->database());
    const AcDbObjectId id = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), db.get());
    TestPoint first(id);
    TestPoint second(id);
    document->setFileName(L"/tmp/второй.dxf");
    // All three objects are bound to the same id, so the differing paths come from the moment of
    // binding and from the explicit setFilePath(), not from the entity.
    TestPoint renamed(id);
    second.setFilePath(L"/tmp/свой.dxf");
    EXPECT_EQ(first.getFilePath(), L"/tmp/первый.dxf");
    EXPECT_EQ(second.getFilePath(), L"/tmp/свой.dxf");
    EXPECT_EQ(renamed.getFilePath(), L"/tmp/второй.dxf");
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    acDocManager->closeAll();
}

}  // namespace
