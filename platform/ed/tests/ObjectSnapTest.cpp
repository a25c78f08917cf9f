/*
 * Snaps points to nearby curves with acedOsnap and compares the result with the expected
 * coordinates. The fixture fills model space with a plain line and a block reference, so both
 * direct and nested geometry are covered. Points go in and come out in the current UCS, and the
 * view height decides how far a snap reaches.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/selection/ObjectSnap.h"
#include "platform/ed/tests/EdTestSupport.h"

namespace {

// A line along x and, at (200, 0), a reference of a block holding a line up its y axis. The
// view is 9 units tall without a window, so the aperture reaches 0.09 either side.
class ObjectSnap : public EdSessionTest {
protected:
    void SetUp() override {
        EdSessionTest::SetUp();
        acDocManager->lockDocument(document);
        add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
        // Declared outside the inner scope because the reference below needs the id, while the
        // table and the definition opened for writing are closed when that scope ends.
        AcDbObjectId block;
        {
            AcDbObjectPointer<AcDbBlockTable> table(database()->blockTableId(), AcDb::kForWrite);
            auto record = std::make_unique<AcDbBlockTableRecord>();
            record->setName(L"POST");
            ASSERT_EQ(platform::db::AddNewRecord(*table, std::move(record), block), Acad::eOk);
            AcDbObjectPointer<AcDbBlockTableRecord> definition(block, AcDb::kForWrite);
            AcDbObjectId line;
            // The line is drawn in the block's own coordinates; the reference at (200, 0) makes it
            // run from (200, 0) to (200, 10).
            ASSERT_EQ(
                platform::db::AppendNewEntity(
                    *definition, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 10, 0)), line),
                Acad::eOk);
        }
        add(new AcDbBlockReference(AcGePoint3d(200, 0, 0), block));
    }

    void add(AcDbEntity* entity) {
        // Model space is open for writing only during this call, so a test can add further
        // entities later.
        AcDbObjectPointer<AcDbBlockTableRecord> space(database()->modelSpaceId(), AcDb::kForWrite);
        AcDbObjectId id;
        ASSERT_EQ(platform::db::AppendNewEntity(*space, entity, id), Acad::eOk);
    }
};

// Where the status is not RTNORM, the snapped coordinates are mere filler and are not compared.
struct SnapCase {
    const wchar_t* mode;
    double x, y;
    int status;
    double snappedX, snappedY;
};

void PrintTo(const SnapCase& c, std::ostream* out) {
    *out << platform::WideToUtf8(c.mode) << " at " << c.x << "," << c.y;
}

class Snaps : public ObjectSnap, public testing::WithParamInterface<SnapCase> {};

TEST_P(Snaps, GiveTheNearestPointWithinTheAperture) {
    const SnapCase& c = GetParam();
    const ads_point at = {c.x, c.y, 0};
    ads_point snapped = {-1, -1, -1};
    // An unexpected status ends the test here, before coordinates that may not have been written
    // are looked at.
    ASSERT_EQ(acedOsnap(at, c.mode, snapped), c.status);
    if (c.status != RTNORM) return;
    EXPECT_NEAR(snapped[0], c.snappedX, 1e-12);
    EXPECT_NEAR(snapped[1], c.snappedY, 1e-12);
    EXPECT_NEAR(snapped[2], 0, 1e-12);
}

// 0.05 and 0.08 lie within the aperture of 0.09, and 0.2 does not. At x = 100.05 the nearest point
// is the line's end, 100, and not a point on its extension. The point (200.05, 5) snaps to the
// line inside the block. The mode is matched without regard to case or underscore, but "NE" is too
// short, and "_END" and an empty mode are refused.
INSTANTIATE_TEST_SUITE_P(Modes, Snaps,
                         testing::Values(SnapCase{L"_NEA", 50, 0.05, RTNORM, 50, 0},
                                         SnapCase{L"nea", 30, -0.08, RTNORM, 30, 0},
                                         SnapCase{L"_nearest", 100.05, 0, RTNORM, 100, 0},
                                         SnapCase{L"NEAR", 200.05, 5, RTNORM, 200, 5},
                                         SnapCase{L"_NEA", 50, 0.2, RTERROR, 0, 0},
                                         SnapCase{L"_NEA", 150, 5, RTERROR, 0, 0},
                                         SnapCase{L"_END", 50, 0.05, RTERROR, 0, 0},
                                         SnapCase{L"NE", 50, 0.05, RTERROR, 0, 0},
                                         SnapCase{L"", 50, 0.05, RTERROR, 0, 0}));

TEST_F(ObjectSnap, TakesAndGivesPointsInTheCurrentUcs) {
    ASSERT_EQ(acedSetCurrentUCS(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0))), Acad::eOk);
    // With the UCS origin at world x = 10, this is world (50, 0.05). The snap lands on world (50,
    // 0) and is handed back as x = 40.
    const ads_point at = {40, 0.05, 0};
    ads_point snapped = {0, 0, 0};
    ASSERT_EQ(acedOsnap(at, L"_NEA", snapped), RTNORM);
    EXPECT_NEAR(snapped[0], 40, 1e-12);
    EXPECT_NEAR(snapped[1], 0, 1e-12);
}

TEST_F(ObjectSnap, TakesTheNearerOfTwoCurves) {
    add(new AcDbLine(AcGePoint3d(0, 0.06, 0), AcGePoint3d(100, 0.06, 0)));
    // Both lines are within reach, 0.04 and 0.02 away, so distance and not drawing order decides:
    // the answer is y = 0.06.
    const ads_point at = {50, 0.04, 0};
    ads_point snapped = {0, 0, 0};
    ASSERT_EQ(acedOsnap(at, L"_NEA", snapped), RTNORM);
    EXPECT_NEAR(snapped[1], 0.06, 1e-12);
}

}  // namespace
