/*
 * Saves composite curves to dump files, loads them again and compares the pieces one by one. A
 * sample curve with four pieces goes through a filler, a file and a second filler in both formats,
 * so the writing and the reading side share no state but the file. Reading appends to the target
 * curve, which is why the comparison starts from an empty one. Further tests cover pieces that are
 * recorded without items and records whose items do not fit their counts, which must leave the
 * target curve as it was.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "geometry/composite/CompositeCurve3d.h"
#include "geometry/composite/FourOrderCurve.h"
#include "geometry/curves/CircArc3d.h"
#include "geometry/curves/Line3d.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/dump/GeometryFiller.h"
#include "geometry/polyline3d/SegmentLine3d.h"
#include "geometry/tests/BinaryFiles.h"
#include "platform/base/strings/Utf8.h"

namespace kest::geometry {
namespace {

// The order of the pieces matters: expectSameCurve looks for the concave fourth-order curve at
// index 2 and the cut one at index 3.
CCompositCurve3d sampleCurve() {
    CCompositCurve3d curve;
    curve.AppendLine(CPoint3d(0, 0, 0), CPoint3d(10, 0, 1));
    curve.Append(std::make_unique<CCircArc3d>(CPoint3d(10, 5, 1), CVector3d(0, 0, -1),
                                              CVector3d(0, -1, 0), 5, 0.5, 1.5 * std::numbers::pi));
    curve.AppendCurveFourOrder(CPoint3d(15, 5, 1), CPoint3d(15, 25, 3), 300, 0.02, true);
    // A cut fourth-order piece keeps its own vertices.
    CFourOrderCurve cut;
    const CFourOrderCurve whole(CPoint3d(15, 25, 3), CPoint3d(15, 45, 3), 300, 0.02, false);
    const std::vector<CPoint3d>& vertices = whole.vertices().GetPoints();
    // The cut runs between two of the curve's own vertices, so both points lie on it. The
    // reference to the vertices stays in use here, so the whole curve must still be alive.
    EXPECT_TRUE(whole.cutByPoints(vertices[3], vertices[12], cut));
    curve.Append(std::make_unique<CFourOrderCurve>(cut));
    return curve;
}

// Fits only curves built by sampleCurve, because the last checks use fixed indices. Each piece is
// judged by its type, nine sample points and its length. The count is asserted first, since the
// loop indexes both curves by it.
void expectSameCurve(const CCompositCurve3d& actual, const CCompositCurve3d& expected) {
    ASSERT_EQ(actual.GetCount(), expected.GetCount());
    for (std::uint32_t i = 0; i < expected.GetCount(); ++i) {
        ASSERT_EQ(actual.GetTypeAt(i), expected.GetTypeAt(i)) << i;
        std::vector<CPoint3d> a;
        std::vector<CPoint3d> b;
        actual.GetAt(i)->getSamplePoints(9, a);
        expected.GetAt(i)->getSamplePoints(9, b);
        EXPECT_EQ(a, b) << i;
        EXPECT_DOUBLE_EQ(actual.GetAt(i)->length(), expected.GetAt(i)->length()) << i;
    }
    const CFourOrderCurve* flagged = actual.GetAt_AsFourOrderCurve(2);
    ASSERT_NE(flagged, nullptr);
    EXPECT_TRUE(flagged->isConcave());
    EXPECT_TRUE(actual.GetAt_AsFourOrderCurve(3)->hasGivenVertices());
}

// The parameter is the file format, so each TEST_P below runs once for text and once for binary.
class CompositeCurveDump : public ::testing::TestWithParam<CGeometryFiller::Format> {
protected:
    test::BinaryFolder folder;
};

TEST_P(CompositeCurveDump, ACompositeCurveSurvivesASaveAndALoad) {
    const CCompositCurve3d curve = sampleCurve();
    const auto filler = CGeometryFiller::Create(GetParam());
    ASSERT_TRUE(filler->Add(curve));
    // A second record of another kind, needed at the end of the test to show that a 2D or 3D point
    // is not read as a curve.
    ASSERT_TRUE(filler->Add(CPoint3d(1, 2, 3)));
    const std::wstring path = platform::Utf8ToWide(folder.path("dump"));
    ASSERT_TRUE(filler->Save(path.c_str()));

    const auto loaded = CGeometryFiller::Create(GetParam());
    ASSERT_TRUE(loaded->Load(path.c_str()));
    ASSERT_EQ(loaded->GetKind(0), 47);
    CCompositCurve3d read;
    // The target already holds one line, and Get adds the record's pieces behind it: 1 + 4 = 5.
    read.AppendLine(CPoint3d(-1, 0, 0), CPoint3d(0, 0, 0));
    ASSERT_TRUE(loaded->Get(0, read));
    ASSERT_EQ(read.GetCount(), curve.GetCount() + 1);
    // An empty target receives the record's pieces alone, so their indices match those of the
    // saved curve.
    CCompositCurve3d tail;
    ASSERT_TRUE(loaded->Get(0, tail));
    expectSameCurve(tail, curve);
    CCompositCurve3d other;
    // A record of the wrong kind makes Get return false and adds nothing.
    EXPECT_FALSE(loaded->Get(1, other));
    EXPECT_TRUE(other.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothFormats, CompositeCurveDump,
                         ::testing::Values(CGeometryFiller::kText, CGeometryFiller::kBinary));

// Three pieces go in and two come out: the infinite line has no items and is passed over in
// reading, so the second segment moves from index 2 to index 1.
TEST(CompositeCurveDumpRecords, PiecesOfOtherKindsAreRecordedWithoutItems) {
    CCompositCurve3d curve;
    curve.AppendLine(CPoint3d(0, 0, 0), CPoint3d(1, 0, 0));
    curve.Append(std::make_unique<CLine3d>());
    curve.AppendLine(CPoint3d(1, 0, 0), CPoint3d(2, 0, 0));
    const auto filler = CGeometryFiller::Create(CGeometryFiller::kText);
    ASSERT_TRUE(filler->Add(curve));
    CCompositCurve3d read;
    ASSERT_TRUE(filler->Get(0, read));
    ASSERT_EQ(read.GetCount(), 2u);
    EXPECT_EQ(read.GetAt_AsLine(1)->endPoint(), CPoint3d(2, 0, 0));
}

TEST(CompositeCurveDumpRecords, MalformedRecordsLeaveTheCurve) {
    const test::BinaryFolder folder;
    // One record per file: its item count, the kind 47, then the items, each a type code and
    // its value (1 an integer, 2 a real, 4 a 3D point).
    const std::vector<std::string> records = {
        "0 47 ",                             // no piece count
        "1 47 1 1 ",                         // a piece count with no pieces
        "3 47 1 1 1 23 1 1 ",                // an item count with no items
        "4 47 1 1 1 23 1 1 4 1 2 3 ",        // a line piece of one item
        "3 47 1 2 1 23 1 0 ",                // more pieces counted than the items hold
        "4 47 1 1 1 19 1 1 4 1 2 3 ",        // items for a kind that has none
        "5 47 1 1 1 11 1 2 4 1 2 3 2 1.5 ",  // an arc cut short
    };
    // One curve serves all the records, so a piece left behind by any failed read would show in
    // the count.
    CCompositCurve3d curve;
    curve.AppendLine(CPoint3d(5, 5, 5), CPoint3d(6, 6, 6));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto filler = CGeometryFiller::Create(CGeometryFiller::kText);
        // The leading "1 " is the record count of the file. In the fourth record, the 4 items are
        // piece count 1, piece kind 23, item count 1 and the point (1,2,3); a segment needs two
        // points.
        const std::string path = folder.write("bad" + std::to_string(i), "1 " + records[i]);
        // Loading succeeds because counts and type codes are well-formed; only Get, which knows
        // the layout of kind 47, can refuse the record.
        ASSERT_TRUE(filler->Load(platform::Utf8ToWide(path).c_str())) << records[i];
        EXPECT_FALSE(filler->Get(0, curve)) << records[i];
        EXPECT_EQ(curve.GetCount(), 1u) << records[i];
    }
}

}  // namespace
}  // namespace kest::geometry
