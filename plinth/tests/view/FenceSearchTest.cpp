#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/ids/AdsName.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/CurrentView.h"
#include "platform/ed/SessionVariables.h"
#include "platform/ed/selection/SelectionSets.h"
#include "plinth/tests/DocumentSession.h"
#include "plinth/view/EntitySearch.h"

namespace {

using platform::ed::sessionVariables;

class FenceSearch : public DocumentSession {
protected:
    FenceSearch() {
        sessionVariables().view = platform::ed::View();
        sessionVariables().view.center = AcGePoint3d(500, 500, 0);
        sessionVariables().view.height = 33;
        across = addEntity(new AcDbLine({0, 0, 0}, {10, 0, 0}));
        ring = addEntity(new AcDbCircle({20, 0, 0}, {0, 0, 1}, 2));
    }
    ~FenceSearch() override {
        acedSSSetFirst(nullptr, nullptr);
        sessionVariables().view = platform::ed::View();
    }

    AcDbObjectId across, ring;
};

TEST_F(FenceSearch, TooFewPointsFindNothingAndLeaveTheView) {
    AcArray<AcGePoint3d> fence;
    fence.append(AcGePoint3d(5, -5, 0));
    AcDbObjectIdArray ids;
    EXPECT_FALSE(cmnAcadDB::GetIntersectedEntitiesWcs(fence, {}, L"", ids, true));
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_EQ(sessionVariables().view.center, AcGePoint3d(500, 500, 0));
    EXPECT_EQ(sessionVariables().view.height, 33);
}

TEST_F(FenceSearch, WorldFencesInATurnedUcsPutTheViewAndUcsBack) {
    AcGeMatrix3d ucs;
    ucs.setCoordSystem(AcGePoint3d(100, 50, 0), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis,
                       AcGeVector3d::kZAxis);
    ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
    AcArray<AcGePoint3d> fence;
    fence.append(AcGePoint3d(5, -5, 0));
    fence.append(AcGePoint3d(5, 5, 0));
    fence.append(AcGePoint3d(21, 5, 0));
    fence.append(AcGePoint3d(21, -5, 0));
    for (const bool zoomFirst : {true, false}) {
        AcDbObjectIdArray ids;
        ids.append(AcDbObjectId::kNull);  // appended to
        ASSERT_TRUE(cmnAcadDB::GetIntersectedEntitiesWcs(fence, {}, L"", ids, zoomFirst));
        ASSERT_EQ(ids.length(), 3);
        EXPECT_EQ(ids[1], across);
        EXPECT_EQ(ids[2], ring);
        EXPECT_EQ(sessionVariables().view.center, AcGePoint3d(500, 500, 0));
        EXPECT_EQ(sessionVariables().view.height, 33);
        AcGeMatrix3d now;
        ASSERT_EQ(acedGetCurrentUCS(now), Acad::eOk);
        EXPECT_TRUE(now.isEqualTo(ucs));
    }
    AcDbObjectIdArray circles;
    ASSERT_TRUE(cmnAcadDB::GetIntersectedEntitiesWcs(fence, {L"CIRCLE"}, L"", circles, false));
    EXPECT_EQ(circles.length(), 1);
    AcDbObjectIdArray none;
    EXPECT_FALSE(cmnAcadDB::GetIntersectedEntitiesWcs(fence, {}, L"NOSUCH", none, false));
    EXPECT_FALSE(cmnAcadDB::GetIntersectedEntitiesWcs(fence, {}, L"", {L"KEST"}, none, false));
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(FenceSearch, PreselectedSubentitiesByEntity) {
    std::map<AcDbObjectId, AcArray<AcDbFullSubentPath>> selected;
    selected[ring];
    EXPECT_FALSE(cmnAcadDB::getSelectedEntitiesWithSubEntInfo(selected));
    EXPECT_TRUE(selected.empty());

    ads_name set = {0, 0};
    ads_name whole = {0, 0};
    ASSERT_EQ(acdbGetAdsName(whole, across), Acad::eOk);
    ASSERT_EQ(acedSSAdd(whole, nullptr, set), RTNORM);
    AcDbObjectIdArray path;
    path.append(ring);
    ASSERT_EQ(
        acedSSSubentAdd(AcDbFullSubentPath(path, AcDbSubentId(AcDb::kEdgeSubentType, 3)), set, set),
        RTNORM);
    ASSERT_EQ(acedSSSetFirst(set, nullptr), RTNORM);
    acedSSFree(set);
    ASSERT_TRUE(cmnAcadDB::getSelectedEntitiesWithSubEntInfo(selected));
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_TRUE(selected[across].isEmpty());
    ASSERT_EQ(selected[ring].length(), 1);
    EXPECT_EQ(selected[ring][0].subentId().index(), 3);
    EXPECT_EQ(platform::ed::openSelectionSets(), 0u);
}

}  // namespace
