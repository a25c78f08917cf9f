// The rows a later point kind may choose differently from the characteristic point: a block
// that keeps its side of the line when the line moves, a scale of its own, a block that is
// the kind's and never swapped.

#include <cmath>
#include <numbers>

#include "warmline/plan-traces/charpoint/CharPointLabelManager.h"
#include "warmline/plan-traces/pattern/BlockDriver.h"
#include "warmline/plan-traces/tests/CharPointTesting.h"
#include "warmline/session/ObjectCache.h"

namespace {

using charpointtest::Line;
using charpointtest::Record;
using namespace wl::plan;

// The values are matched to the members by position, so their order must follow the declaration of
// PointKind. The tests below lean on the failure text and on KeepSide, the last entry.
const PointKind kSideKeeping{
    {wl::kinds::kCharPoint, 25, 7000, L"точка"},
    L"\nТочка не создана!",
    L"point",
    L"angle",
    nullptr,
    false,
    MoveAngle::KeepSide,
};

class SideKeepingPoint : public CCharPoint {
public:
    using CCharPoint::CCharPoint;
    // Being static, it is chosen by the type the templates are given, not at run time; driver and
    // collection must therefore both be instantiated with SideKeepingPoint.
    static const PointKind& Kind() { return kSideKeeping; }
};

class SideKeepingDriver : public CBlockDriver<SideKeepingPoint> {
public:
    // This class keeps no pointer to the label manager it creates; its life is left to the base
    // class.
    SideKeepingDriver() : CBlockDriver(new CCharPointLabelManager) {}
};

// The public using-declaration opens CreatePoint to the tests, which call it directly.
class SideKeepingPoints : public CPointCollection<SideKeepingPoint> {
public:
    explicit SideKeepingPoints(const IObjectCache& cache)
        : CPointCollection(cache, new SideKeepingDriver) {}
    using CPointCollection::CreatePoint;
};

class PointPattern : public charpointtest::CharPointDrawing {
protected:
    SideKeepingPoint* Create(const wl::CharPointInfo& info) {
        if (!points.CreatePoint(info)) return nullptr;
        return points.GetObjects().back().get();
    }

    // Must stay above points, which is built from it: members are constructed in this order and
    // destroyed in reverse.
    wl::CObjectCache cache;
    SideKeepingPoints points{cache};
};

TEST_F(PointPattern, ABlockTurnedAgainstTheLineStaysAgainstItWhenTheLineMoves) {
    SideKeepingPoint* along = Create(Record(L"1", 2, 0, 0.0));
    SideKeepingPoint* against = Create(Record(L"2", 6, 0, std::numbers::pi));
    ASSERT_NE(against, nullptr);
    const double turned = std::atan2(10, 10);
    // The line swings from 0 to 45 degrees and grows from 10 to about 14.14 units. The point keeps
    // its share of the length, 6/10, and lands at (6, 6); keeping 6 units would put it near (4.24,
    // 4.24). The block at angle pi ends at pi/4 + pi, still facing backwards.
    ASSERT_TRUE(points.MoveToLine(Line({AcGePoint2d(0, 0), AcGePoint2d(10, 0)}),
                                  Line({AcGePoint2d(0, 0), AcGePoint2d(10, 10)})));
    EXPECT_NEAR(along->GetInfo().GetAngle(), turned, 1e-12);
    EXPECT_NEAR(against->GetInfo().GetAngle(), turned + std::numbers::pi, 1e-12);
    EXPECT_NEAR(against->GetInfo().GetPos().x, 6, 1e-9);
    EXPECT_NEAR(against->GetInfo().GetPos().y, 6, 1e-9);
}

TEST_F(PointPattern, AKindWithoutRescaleKeepsTheScaleAStoreFinds) {
    SideKeepingPoint* point = Create(Record(L"1", 0, 0));
    ASSERT_NE(point, nullptr);
    {
        // The inner scope closes the block reference before UpdateInfo needs it; an object still
        // open for write could not be opened again.
        AcDbObjectPointer<AcDbBlockReference> reference(point->getObjectId(), AcDb::kForWrite);
        ASSERT_EQ(reference->setScaleFactors(AcGeScale3d(7.0)), Acad::eOk);
    }
    // The record is stored unchanged, so a scale other than 7 afterwards could come only from the
    // store itself.
    ASSERT_TRUE(points.UpdateInfo(*point, point->GetInfo()));
    AcDbObjectPointer<AcDbBlockReference> reference(point->getObjectId(), AcDb::kForRead);
    EXPECT_DOUBLE_EQ(reference->scaleFactors().sx, 7.0);
}

TEST_F(PointPattern, AKindsOwnBlockIsNeverSwapped) {
    SideKeepingPoint* point = Create(Record(L"1", 0, 0));
    ASSERT_NE(point, nullptr);
    wl::CharPointInfo info = point->GetInfo();
    // Asks for another block by name. The update still succeeds, and the reference goes on
    // pointing to the block it was made with.
    info.SetBlockName(L"ВЛ_ХТ_2");
    ASSERT_TRUE(points.UpdateInfo(*point, info));
    EXPECT_EQ(BlockOf(point->getObjectId()), L"ВЛ_ХТ");
}

TEST_F(PointPattern, AFailedCreationPrintsTheKindsText) {
    // Emptied first, so the text found below was printed by this attempt.
    platform::ed::clearCommandLine();
    EXPECT_FALSE(points.CreatePoint(Record(L"1", 0, 0, 0, L"НЕТ_ТАКОГО")));
    EXPECT_NE(CommandLine().find(L"\nТочка не создана!"), std::wstring::npos);
}

}  // namespace
