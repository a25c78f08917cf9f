/*
 * Checks how records work out their mark and depth from the ground they are linked to. Ground
 * joins fixed design and existing marks to a route model, and a record reads them once AddToModel
 * has linked it. The typed suite covers the kinds whose mark is simply the ground's. The later
 * tests cover consumers, whose depth depends on how their location is given, and crossings, which
 * offset the ground mark by depth and half a diameter or hold an absolute mark of their own.
 */
#include <gtest/gtest.h>

#include <optional>

#include "model/network/records/AbonentInfo.h"
#include "model/network/records/CameraInfo.h"
#include "model/network/records/CharPointInfo.h"
#include "model/network/records/CompensatorInfo.h"
#include "model/network/records/FixedSupportInfo.h"
#include "model/network/records/IntersectInfo.h"
#include "model/network/records/PumpPlantInfo.h"
#include "model/network/records/SLSupportInfo.h"
#include "model/network/tests/FixedMarks.h"
#include "platform/testing/TableRow.h"

namespace wl {
namespace {

using test::FixedMarks;

// A route model whose calculator answers the given marks.
struct Ground {
    // The model is handed the address of this object's own marks, so a Ground has to stay where it
    // was built and outlive the queries made through its model.
    Ground(std::optional<double> design, std::optional<double> existing) : marks(design, existing) {
        model.SetScale(500);
        model.SetMarkCalculator(&marks);
    }
    FixedMarks marks;
    CTraceModel model;
};

// IntersectInfo is not in this list because its mark follows rules of its own, tested under
// CrossingMark.
template <class T>
class GroundMarkRule : public ::testing::Test {};

using GroundMarkedKinds = ::testing::Types<AbonentInfo, CameraInfo, CharPointInfo, CompensatorInfo,
                                           FixedSupportInfo, PumpPlantInfo, SLSupportInfo>;
TYPED_TEST_SUITE(GroundMarkRule, GroundMarkedKinds);

// The design mark wins when both exist: 150.2 and 149.8 give 150.2. The marks come back unchanged,
// so they are compared exactly.
TYPED_TEST(GroundMarkRule, DesignElseExistingElseNoMark) {
    const struct {
        std::optional<double> design;
        std::optional<double> existing;
        double mark;
    } cases[] = {
        {150.2, 149.8, 150.2},
        {std::nullopt, 149.8, 149.8},
        {std::nullopt, std::nullopt, kNoMark},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        Ground ground(c.design, c.existing);
        TypeParam record;
        record.SetPos({10.0, 10.0});
        record.AddToModel(ground.model);
        EXPECT_EQ(record.GetMark(), c.mark);
    }
}

TYPED_TEST(GroundMarkRule, UnlinkedRecordsHaveNoMark) { EXPECT_EQ(TypeParam().GetMark(), kNoMark); }

// For these kinds a mark that was set does not show in GetMark: after SetMark(120.0) the ground's
// 150.0 is still the answer.
TYPED_TEST(GroundMarkRule, SetMarkLeavesTheMarkToTheGround) {
    Ground ground(150.0, std::nullopt);
    TypeParam record;
    record.AddToModel(ground.model);
    record.SetMark(120.0);
    EXPECT_EQ(record.GetMark(), 150.0);
}

// A height counts as negative depth, so 0.5 gives -0.5, and a depth is returned as stored. An
// absolute mark is subtracted from the ground mark, design first: 150.0 - 148.0 = 2.0, where the
// existing surface would have given 1.0.
TEST(AbonentDepth, ByLocation) {
    Ground ground(150.0, 149.0);
    AbonentInfo consumer;
    consumer.AddToModel(ground.model);
    consumer.SetHeight(0.5);
    consumer.SetDepth(1.7);
    consumer.SetSeaLevelMark(148.0);

    consumer.SetDepthHeightMark(ProfInfoType::kHeight);
    EXPECT_DOUBLE_EQ(consumer.CalcDepth(), -0.5);
    consumer.SetDepthHeightMark(ProfInfoType::kDepth);
    EXPECT_DOUBLE_EQ(consumer.CalcDepth(), 1.7);
    consumer.SetDepthHeightMark(ProfInfoType::kSeaLevelMark);
    EXPECT_DOUBLE_EQ(consumer.CalcDepth(), 2.0);
}

// The missing mark is returned as it is, with 148.0 not subtracted from it, so callers can compare
// the result with kNoMark.
TEST(AbonentDepth, AnAbsoluteMarkWithoutGroundGivesNoDepth) {
    AbonentInfo consumer;
    consumer.SetDepthHeightMark(ProfInfoType::kSeaLevelMark);
    consumer.SetSeaLevelMark(148.0);
    EXPECT_EQ(consumer.CalcDepth(), kNoMark);
}

// Depths and marks are in metres and diameters in millimetres: a diameter of 100 moves the axis by
// its radius, 0.05. The enumerations are held as integers and cast when they are set.
struct CrossingCase {
    int location;
    double depth;
    double diameter;
    double diameterCase;
    int profileType;
    double mark;
};

// Row one is 150.0 - 1.2 - 0.05 = 148.75. A non-zero case diameter replaces the pipe's, so 300
// takes off 0.15 and gives 148.65. Location 1 adds instead: 150.0 + 2.0 + 0.15 = 152.15. Profile
// type 1 starts from the design surface, 152.0. The diameter keeps its sign, so -300 raises the
// axis to 148.95.
TEST(CrossingMark, TheAxisOfTheCrossedPipe) {
    Ground ground(152.0, 150.0);
    const CrossingCase cases[] = {
        {0, 1.2, 100.0, 0.0, 0, 148.75},    {0, 1.2, 100.0, 300.0, 0, 148.65},
        {1, 2.0, 100.0, 300.0, 0, 152.15},  {0, 1.2, 100.0, 0.0, 1, 150.75},
        {0, 1.2, 100.0, -300.0, 0, 148.95},
    };
    for (const CrossingCase& c : cases) {
        IntersectInfo crossing;
        crossing.AddToModel(ground.model);
        crossing.SetDepthHeightMark(static_cast<ProfInfoType::Location>(c.location));
        crossing.SetDepth(c.depth);
        crossing.SetDiameter(c.diameter);
        crossing.SetDiameterCase(c.diameterCase);
        crossing.SetProfileType(static_cast<ProfInfoType::Type>(c.profileType));
        EXPECT_DOUBLE_EQ(crossing.GetMark(), c.mark) << c.location << " " << c.diameterCase;
    }
}

// The offset of 1.2 + 0.05 is taken from kNoMark as from a real mark. The result no longer equals
// kNoMark, so a comparison for equality does not recognise it as missing.
TEST(CrossingMark, WithoutGroundTheAxisLiesItsOffsetBelowTheMissingMark) {
    IntersectInfo unlinked;
    unlinked.SetDepth(1.2);
    unlinked.SetDiameter(100.0);
    EXPECT_DOUBLE_EQ(unlinked.GetMark(), kNoMark - 1.25);
    // Still below every defined mark.
    EXPECT_LT(unlinked.GetMark(), -19999.0);

    // One surface only: the design surface is not asked for an existing-surface crossing.
    Ground designOnly(150.0, std::nullopt);
    // A new crossing has no offset and refers to the existing surface, so here the result is
    // exactly kNoMark, and exactly 150.0 once the design surface is chosen.
    IntersectInfo crossing;
    crossing.AddToModel(designOnly.model);
    EXPECT_EQ(crossing.GetMark(), kNoMark);
    crossing.SetProfileType(ProfInfoType::kDesignSurface);
    EXPECT_DOUBLE_EQ(crossing.GetMark(), 150.0);
}

// Here SetMark does take effect: it switches the location to kSeaLevelMark, and from then on
// neither the ground nor a missing link changes the answer.
TEST(CrossingMark, SetMarkFixesAnAbsoluteMark) {
    Ground ground(152.0, 150.0);
    IntersectInfo crossing;
    crossing.AddToModel(ground.model);
    crossing.SetMark(147.3);
    EXPECT_EQ(crossing.GetDepthHeightMark(), ProfInfoType::kSeaLevelMark);
    EXPECT_EQ(crossing.GetMark(), 147.3);
    EXPECT_EQ(IntersectInfo().GetMark(), kNoMark);
    IntersectInfo unlinked;
    unlinked.SetMark(147.3);
    EXPECT_EQ(unlinked.GetMark(), 147.3);
}

// For depth and height alike the stored value comes back. It is not negated for a height, as a
// consumer's is, and the radius of 0.1 m is not added to it.
TEST(CrossingDepth, StoredForDepthAndHeightAndBelowTheMissingMarkForAnAbsoluteMark) {
    Ground ground(152.0, 150.0);
    IntersectInfo crossing;
    crossing.AddToModel(ground.model);
    crossing.SetDepth(2.0);
    crossing.SetDiameter(200.0);
    crossing.SetDepthHeightMark(ProfInfoType::kHeight);
    EXPECT_EQ(crossing.CalcDepth(), 2.0);
    crossing.SetDepthHeightMark(ProfInfoType::kDepth);
    EXPECT_EQ(crossing.CalcDepth(), 2.0);

    // The ground plays no part: the mark is kept below the missing mark.
    crossing.SetMark(120.5);
    EXPECT_DOUBLE_EQ(crossing.CalcDepth(), kNoMark - 120.5);
    IntersectInfo unlinked;
    unlinked.SetMark(120.5);
    EXPECT_DOUBLE_EQ(unlinked.CalcDepth(), kNoMark - 120.5);
}

}  // namespace
}  // namespace wl
