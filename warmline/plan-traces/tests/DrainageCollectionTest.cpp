/*
 * Checks a drainage line both as a polyline in a drawing and as a bare object. The drawing tests
 * create one through the shared fixture, change its polyline directly, and then see whether the
 * collection takes the change into the object or writes the object back over it. The rule under
 * test is that a drainage has exactly two vertices. The last two tests need no drawing and cover
 * vertex checks and the map a drainage is stored through.
 */
#include <gtest/gtest.h>

#include <memory>

#include "warmline/plan-traces/tests/CompanionDrawing.h"

namespace {

using companiontest::Points;
using companiontest::SamePoints;
using wl::plan::CDrainage;

using DrainageCollection = companiontest::CompanionDrawing;

TEST_F(DrainageCollection, ADrainageIsAnOpenPolylineFromStartToEnd) {
    const auto drainage = MakeDrainage(OwnerLine(), {0, 4}, {10, 4});
    const AcDbObjectId id = drainage->getObjectId();
    EXPECT_TRUE(SamePoints(Vertices(id), Points({{0, 4}, {10, 4}})));
    AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForRead);
    ASSERT_EQ(polyline.openStatus(), Acad::eOk);
    EXPECT_FALSE(polyline->isClosed());
    EXPECT_EQ(CString(polyline->layer().kwszPtr()), CString(L"ВЛ_ТРАССА_ДРЕНАЖ"));
    ArxDbgAppXdata mark(L"KEST_WL", db);
    ASSERT_TRUE(mark.getXdata(polyline.object()));
    int code = 0;
    EXPECT_TRUE(mark.getInteger(7500, code));
    EXPECT_EQ(code, 136);
}

TEST_F(DrainageCollection, AMovedEndIsTakenIn) {
    const auto drainage = MakeDrainage(OwnerLine(), {0, 4}, {10, 4});
    // Changes the entity only, so the object still ends at (10, 4) until UpdateData reads the
    // polyline.
    EditPolyline(drainage->getObjectId(),
                 [](AcDbPolyline& polyline) { polyline.setPointAt(1, AcGePoint2d(12, 5)); });
    EXPECT_TRUE(Drainages().UpdateData(drainage->getObjectId()));
    EXPECT_TRUE(SamePoints(drainage->GetVertices(), Points({{0, 4}, {12, 5}})));
}

TEST_F(DrainageCollection, AThirdVertexMakesItUnreadableAndLeavesTheObject) {
    const auto drainage = MakeDrainage(OwnerLine(), {0, 4}, {10, 4});
    const AcDbObjectId id = drainage->getObjectId();
    // Index 1 puts the vertex between the ends, giving (0, 4), (5, 6), (10, 4).
    EditPolyline(id, [](AcDbPolyline& polyline) { polyline.addVertexAt(1, AcGePoint2d(5, 6)); });
    CDrainage* loaded = nullptr;
    EXPECT_FALSE(Drainages().LoadObject(id, loaded));
    EXPECT_EQ(loaded, nullptr);
    EXPECT_FALSE(Drainages().UpdateData(id));
    // A refused read must not take part of the polyline, so both old ends are still there.
    EXPECT_TRUE(SamePoints(drainage->GetVertices(), Points({{0, 4}, {10, 4}})));
}

TEST_F(DrainageCollection, AStoreGivesAnEditedPolylineItsTwoVerticesBack) {
    const auto drainage = MakeDrainage(OwnerLine(), {0, 4}, {10, 4});
    const AcDbObjectId id = drainage->getObjectId();
    EditPolyline(id, [](AcDbPolyline& polyline) {
        polyline.addVertexAt(1, AcGePoint2d(5, 6));
        polyline.setClosed(true);
    });
    // Only the end changes in the object. The store has to remove the middle vertex and the closed
    // flag as well as move the end.
    drainage->SetEnd(AcGePoint2d(20, 4));
    EXPECT_TRUE(Drainages().UpdateObject(drainage.get()));
    EXPECT_TRUE(SamePoints(Vertices(id), Points({{0, 4}, {20, 4}})));
    AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForRead);
    EXPECT_FALSE(polyline->isClosed());
}

TEST(DrainageVertices, OnlyTwoMakeALine) {
    CDrainage drainage;
    drainage.SetStart(AcGePoint2d(1, 1));
    drainage.SetEnd(AcGePoint2d(2, 2));
    // None, one and three points are refused, and the check after the loop shows that a refusal
    // keeps the earlier ends.
    for (const AcGePoint2dArray& refused :
         {AcGePoint2dArray(), Points({{0, 0}}), Points({{0, 0}, {1, 0}, {2, 0}})})
        EXPECT_FALSE(drainage.SetVertices(refused));
    EXPECT_TRUE(SamePoints(drainage.GetVertices(), Points({{1, 1}, {2, 2}})));
    EXPECT_TRUE(drainage.SetVertices(Points({{3, 3}, {4, 4}})));
    EXPECT_EQ(drainage.GetStart(), AcGePoint2d(3, 3));
    EXPECT_EQ(drainage.GetEnd(), AcGePoint2d(4, 4));
}

TEST(CompanionMap, HoldsTheOwnersHandleAndAGraphicPlaceholder) {
    const CDrainage drainage(AcDbHandle(0x2A));
    CoreMap map;
    drainage.Data2Map(map, CKestObject::eXData);
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.at(L"trace").GetStr(), CString(L"2A"));
    // The same map is passed again and still has one entry, so Data2Map replaces the contents and
    // does not add to them.
    drainage.Data2Map(map, CKestObject::eGrafix);
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.at(L"g").GetStr(), CString(L" "));

    CDrainage read;
    EXPECT_TRUE(read.Map2Data(map, CKestObject::eGrafix));
    // The map now holds only the graphic key, so the read for extended data finds no owner handle
    // and fails.
    EXPECT_FALSE(read.Map2Data(map, CKestObject::eXData));
    drainage.Data2Map(map, CKestObject::eXData);
    EXPECT_TRUE(read.Map2Data(map, CKestObject::eXData));
    EXPECT_EQ(read.GetTraceHandle(), AcDbHandle(0x2A));
}

}  // namespace
