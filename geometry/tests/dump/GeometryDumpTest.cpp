// The geometry dump: records of every entity kind, their files in both formats, and files
// that are not well-formed dumps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/composite/FourOrderCurve.h"
#include "geometry/curves/CircArc2d.h"
#include "geometry/curves/CircArc3d.h"
#include "geometry/curves/Line2d.h"
#include "geometry/curves/Line3d.h"
#include "geometry/curves/LineSegment2d.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/curves/Ray2d.h"
#include "geometry/curves/Ray3d.h"
#include "geometry/dump/GeometryFiller.h"
#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/SegmentLine3d.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"

namespace kest::geometry {
namespace {

namespace fs = std::filesystem;

// One third has no exact binary or decimal form, so a writer that drops digits changes the value
// and the exact comparisons fail.
constexpr double kThird = 1.0 / 3.0;
constexpr double kPi = std::numbers::pi;

// The dump files of a test, in a folder of their own.
class TemporaryFolder {
public:
    // Only builds the path and creates nothing. An empty name gives the folder itself, which the
    // test of failed saves uses to change its permissions.
    std::wstring file(const std::string& name) const { return (m_folder / name).wstring(); }
    std::string text(const std::string& name) const {
        return kest::testing::ReadBytes(m_folder / name);
    }
    // Returns the path of the written file, so the call can stand directly inside a Load.
    std::wstring write(const std::string& name, const std::string& content) const {
        kest::testing::WriteBytes(m_folder / name, content);
        return file(name);
    }

private:
    kest::testing::TempFolder m_folder;
};

// Exact, bit for bit: the dump must not round.
void expectSame(const CPoint2d& a, const CPoint2d& b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
}

// Compares the coordinates as plain doubles instead of relying on the comparison of the point
// class.
void expectSame(const CPoint3d& a, const CPoint3d& b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
}

// The numbers 0.5, 0 and -1 are stored with their vertices: in the record each point is followed
// by its number as a real item.
CPolyline polyline() {
    CPolyline line;
    line.AddVertex(CPoint2d(0, 0), 0.5, false);
    line.AddVertex(CPoint2d(10, kThird), 0.0, false);
    line.AddVertex(CPoint2d(20, 5), -1.0, true);
    return line;
}

// One entity of every kind the dump reads back, with values that need all their digits.
struct Sample {
    CPoint2d point2d{1.5, kThird};
    // A very large, a very small and an irrational value, to cover exponents of both signs and a
    // full set of digits.
    CPoint3d point3d{-2.5e17, 1e-300, kPi};
    CLine2d line2d{CPoint2d(1, 2), CVector2d(0.6, 0.8)};
    CRay2d ray2d{CPoint2d(kThird, 2), CVector2d(0, 1)};
    // 0.30000000000000004 is the double that 0.1 + 0.2 gives; with 16 digits it would read back as
    // 0.3, a different double.
    CLineSegment2d segment2d{CPoint2d(0.1, 0.2), CPoint2d(0.30000000000000004, 7)};
    CCircArc2d arc2d{CPoint2d(1, 1), 2.5, 0.25, 2.0, CVector2d(0, 1), true};
    CSegmentLine2d segmentLine2d{{CPoint2d(0, 0), CPoint2d(kThird, 1), CPoint2d(5, 5)}};
    CPolyline polyline2d = polyline();
    CLine3d line3d{CPoint3d(1, 2, 3), CVector3d(0, 0, 1)};
    CRay3d ray3d{CPoint3d(kThird, 0, 0), CVector3d(1, 0, 0)};
    CLineSegment3d segment3d{CPoint3d(1, 2, 3), CPoint3d(4, 5, kPi)};
    CCircArc3d arc3d{CPoint3d(1, 2, 3), CVector3d(0, 0, 1), CVector3d(1, 0, 0), kThird, 0.5, kPi};
    CSegmentLine3d segmentLine3d{{CPoint3d(0, 0, 0), CPoint3d(1, kThird, 2), CPoint3d(3, 3, 3)}};
    // A lambda called on the spot, because the marks need a further call after construction. The
    // plan line comes first, as the marks are distances along it.
    CPolyline3d polyline3d = [] {
        CPolyline3d line(polyline());
        line.SetPoints({DistMark(0, 1), DistMark(kThird, 2.25), DistMark(10, -3)}, CContext::gTol);
        return line;
    }();
    // The same class over a plan line made of plain segments, so that both sorts of plan line are
    // recorded.
    CPolyline3d overSegments = [] {
        CPolyline3d line(CSegmentLine2d({CPoint2d(0, 0), CPoint2d(10, 0)}));
        line.SetPoints({DistMark(0, 1), DistMark(5, 2), DistMark(10, 3)}, CContext::gTol);
        return line;
    }();
    // No plan line at all: GetPoly() is null for this one, and the record must bring that back.
    CPolyline3d withoutPlan = [] {
        CPolyline3d line;
        line.Append(DistMark(1, 2));
        return line;
    }();
    CFourOrderCurve wholeCurve{CPoint3d(0, 0, 0), CPoint3d(10, kThird, 2), 100, 0.1, false};
    // A piece cut between vertices 3 and 12 carries its own vertices, so these have to be recorded
    // besides the defining values.
    CFourOrderCurve cutCurve = [] {
        const CFourOrderCurve whole(CPoint3d(0, 0, 0), CPoint3d(10, 0, 0), 100, 0.1, true);
        CFourOrderCurve piece;
        whole.cutByPoints(whole.vertices().GetPoints()[3], whole.vertices().GetPoints()[12], piece);
        return piece;
    }();

    // A braced list is evaluated from left to right, so the records get the indices 0 to 17 in
    // this order. kSampleKinds and expectSample depend on it; a new entity has to be added in all
    // three places.
    void addTo(CGeometryFiller& filler) const {
        for (bool added :
             {filler.Add(point2d), filler.Add(point3d), filler.Add(line2d), filler.Add(ray2d),
              filler.Add(segment2d), filler.Add(arc2d), filler.Add(segmentLine2d),
              filler.Add(polyline2d), filler.Add(line3d), filler.Add(ray3d), filler.Add(segment3d),
              filler.Add(arc3d), filler.Add(segmentLine3d), filler.Add(polyline3d),
              filler.Add(overSegments), filler.Add(withoutPlan), filler.Add(wholeCurve),
              filler.Add(cutCurve)}) {
            EXPECT_TRUE(added);
        }
    }
};

// The kind at each index of addTo's order. 40 stands three times for the 3D polylines with
// different plan lines, and 1000 twice for the whole and the cut fourth-order curve.
const std::vector<int> kSampleKinds = {4,  5,  18, 26,   22, 10, 1001, 34,   19,
                                       27, 23, 11, 1002, 40, 40, 40,   1000, 1000};

// A missing plan line is settled first, because the comparison at the end dereferences both
// pointers. A failed ASSERT leaves only this helper, and the calling test goes on.
void expectPolyline3d(const CGeometryFiller& filler, int index, const CPolyline3d& expected) {
    CPolyline3d read;
    ASSERT_TRUE(filler.Get(index, read)) << index;
    EXPECT_EQ(read.GetDistMarkVec(), expected.GetDistMarkVec());
    if (expected.GetPoly() == nullptr) {
        EXPECT_EQ(read.GetPoly(), nullptr);
        return;
    }
    ASSERT_NE(read.GetPoly(), nullptr);
    EXPECT_TRUE(read.GetPoly()->IsEqual(*expected.GetPoly(), CTol()));
}

void expectFourOrderCurve(const CGeometryFiller& filler, int index,
                          const CFourOrderCurve& expected) {
    CFourOrderCurve read;
    ASSERT_TRUE(filler.Get(index, read)) << index;
    expectSame(read.start(), expected.start());
    expectSame(read.finish(), expected.finish());
    EXPECT_EQ(read.radius(), expected.radius());
    EXPECT_EQ(read.angle(), expected.angle());
    EXPECT_EQ(read.isConcave(), expected.isConcave());
    EXPECT_EQ(read.hasGivenVertices(), expected.hasGivenVertices());
    // The counts must agree before the loop, which indexes the expected vertices with the count of
    // those read.
    ASSERT_EQ(read.vertices().GetVertexCount(), expected.vertices().GetVertexCount());
    for (std::uint32_t i = 0; i < read.vertices().GetVertexCount(); ++i) {
        expectSame(read.vertices().GetPoints()[i], expected.vertices().GetPoints()[i]);
    }
}

// Checks count and kinds first, then reads each record into a fresh default object. Fresh objects
// matter for the segment lines, where Get adds points to those already there.
void expectSample(const CGeometryFiller& filler, const Sample& s) {
    ASSERT_EQ(filler.GetCount(), static_cast<int>(kSampleKinds.size()));
    for (int i = 0; i < filler.GetCount(); ++i) EXPECT_EQ(filler.GetKind(i), kSampleKinds[i]);

    CPoint2d point2d;
    ASSERT_TRUE(filler.Get(0, point2d));
    expectSame(point2d, s.point2d);
    CPoint3d point3d;
    ASSERT_TRUE(filler.Get(1, point3d));
    expectSame(point3d, s.point3d);
    CLine2d line2d;
    ASSERT_TRUE(filler.Get(2, line2d));
    EXPECT_TRUE(line2d.isEqualTo(s.line2d, CTol()));
    CRay2d ray2d;
    ASSERT_TRUE(filler.Get(3, ray2d));
    EXPECT_TRUE(ray2d.isEqualTo(s.ray2d, CTol()));
    CLineSegment2d segment2d;
    ASSERT_TRUE(filler.Get(4, segment2d));
    // The end points are compared exactly, since a comparison within a tolerance could hide digits
    // lost in the dump.
    expectSame(segment2d.startPointRef(), s.segment2d.startPointRef());
    expectSame(segment2d.endPointRef(), s.segment2d.endPointRef());
    CCircArc2d arc2d;
    ASSERT_TRUE(filler.Get(5, arc2d));
    expectSame(arc2d.center(), s.arc2d.center());
    EXPECT_EQ(arc2d.radius(), s.arc2d.radius());
    EXPECT_EQ(arc2d.startAng(), s.arc2d.startAng());
    EXPECT_EQ(arc2d.endAng(), s.arc2d.endAng());
    EXPECT_EQ(arc2d.isClockWise(), s.arc2d.isClockWise());
    CSegmentLine2d segmentLine2d;
    ASSERT_TRUE(filler.Get(6, segmentLine2d));
    EXPECT_TRUE(segmentLine2d.IsEqualTo(s.segmentLine2d, CTol()));
    CPolyline polyline2d;
    ASSERT_TRUE(filler.Get(7, polyline2d));
    EXPECT_TRUE(polyline2d.IsEqualTo(s.polyline2d, CTol()));
    // The length is not an item of the record, which holds only the vertices and their numbers, so
    // this shows that it is worked out again after reading.
    EXPECT_DOUBLE_EQ(polyline2d.GetLength(), s.polyline2d.GetLength());
    CLine3d line3d;
    ASSERT_TRUE(filler.Get(8, line3d));
    EXPECT_TRUE(line3d.isEqualTo(s.line3d, CTol()));
    CRay3d ray3d;
    ASSERT_TRUE(filler.Get(9, ray3d));
    EXPECT_TRUE(ray3d.isEqualTo(s.ray3d, CTol()));
    CLineSegment3d segment3d;
    ASSERT_TRUE(filler.Get(10, segment3d));
    expectSame(segment3d.endPointRef(), s.segment3d.endPointRef());
    CCircArc3d arc3d;
    ASSERT_TRUE(filler.Get(11, arc3d));
    expectSame(arc3d.center(), s.arc3d.center());
    EXPECT_EQ(arc3d.radius(), s.arc3d.radius());
    EXPECT_EQ(arc3d.startAngle(), s.arc3d.startAngle());
    EXPECT_EQ(arc3d.endAngle(), s.arc3d.endAngle());
    // The normal is turned into a point so that the exact comparison can be used for it.
    expectSame(arc3d.normal().asPoint(), s.arc3d.normal().asPoint());
    CSegmentLine3d segmentLine3d;
    ASSERT_TRUE(filler.Get(12, segmentLine3d));
    EXPECT_EQ(segmentLine3d.GetPoints(), s.segmentLine3d.GetPoints());
    expectPolyline3d(filler, 13, s.polyline3d);
    expectPolyline3d(filler, 14, s.overSegments);
    expectPolyline3d(filler, 15, s.withoutPlan);
    expectFourOrderCurve(filler, 16, s.wholeCurve);
    expectFourOrderCurve(filler, 17, s.cutCurve);
}

// No file is involved here, so a failure points to the records themselves and not to saving or
// loading.
TEST(GeometryDump, EveryKindReadsBackFromTheRecords) {
    const Sample sample;
    const auto filler = CGeometryFiller::Create(CGeometryFiller::kText);
    sample.addTo(*filler);
    expectSample(*filler, sample);
}

// Four combinations of writer and reader: each format must load what the other saved. The second
// writer uses the same file name, so Save also has to replace an existing file.
TEST(GeometryDump, EveryKindSurvivesBothFileFormatsEitherWay) {
    const TemporaryFolder folder;
    const Sample sample;
    for (auto writer : {CGeometryFiller::kText, CGeometryFiller::kBinary}) {
        const auto saving = CGeometryFiller::Create(writer);
        sample.addTo(*saving);
        ASSERT_TRUE(saving->Save(folder.file("dump").c_str()));
        for (auto reader : {CGeometryFiller::kText, CGeometryFiller::kBinary}) {
            const auto loading = CGeometryFiller::Create(reader);
            ASSERT_TRUE(loading->Load(folder.file("dump").c_str()));
            expectSample(*loading, sample);
        }
    }
}

TEST(GeometryDump, FileLayout) {
    const TemporaryFolder folder;
    const auto filler = CGeometryFiller::Create(CGeometryFiller::kBinary);
    ASSERT_TRUE(filler->Save(folder.file("empty").c_str()));
    // The binary format, too, produces readable tokens, each followed by a space. An empty dump is
    // just its record count.
    EXPECT_EQ(folder.text("empty"), "0 ");
    filler->Add(CPoint2d(1.5, 2.5));
    ASSERT_TRUE(filler->Save(folder.file("point").c_str()));
    // In order: 1 record, 1 item, kind 4, then item code 3 for a 2D point and its two coordinates.
    EXPECT_EQ(folder.text("point"), "1 1 4 3 1.5 2.5 ");

    const auto reals = CGeometryFiller::Create(CGeometryFiller::kText);
    reals->Add(CPoint3d(0.1, kThird, 2));
    reals->Add(CPoint2d(0.1 + 0.2, -1e-300));
    ASSERT_TRUE(reals->Save(folder.file("reals").c_str()));
    // Reals are written with just enough digits to give the same double again: 0.1 stays short,
    // 0.1 + 0.2 takes 17 digits, and a whole number has no decimal point.
    EXPECT_EQ(folder.text("reals"),
              "2 1 5 4 0.1 0.3333333333333333 2 1 4 3 0.30000000000000004 -1e-300 ");
}

TEST(GeometryDump, RecordLayoutsOfLines) {
    const TemporaryFolder folder;
    const auto filler = CGeometryFiller::Create(CGeometryFiller::kText);
    filler->Add(polyline());
    CPolyline3d line(CSegmentLine2d({CPoint2d(0, 0), CPoint2d(4, 0)}));
    line.SetPoints({DistMark(0, 1), DistMark(2, 2), DistMark(4, 3)}, CContext::gTol);
    filler->Add(line);
    ASSERT_TRUE(filler->Save(folder.file("lines").c_str()));
    // Kind 34 has 7 items: the integer 3, then three pairs of point and real. Kind 40 has 8: the
    // integers 0 and 2, two plan points, the integer 3 and three marks, each written as a 2D point
    // of distance and height, such as "3 2 2" for the middle one.
    EXPECT_EQ(folder.text("lines"),
              "2 7 34 1 3 3 0 0 2 0.5 3 10 0.3333333333333333 2 0 3 20 5 2 -1 "
              "8 40 1 0 1 2 3 0 0 3 4 0 1 3 3 0 1 3 2 2 3 4 3 ");
}

TEST(GeometryDump, ReadingChecksIndexKindAndLayout) {
    const TemporaryFolder folder;
    const auto filler = CGeometryFiller::Create(CGeometryFiller::kText);
    filler->Add(CPoint2d(1.5, 2.5));
    filler->Add(CSegmentLine2d({CPoint2d(1, 1), CPoint2d(2, 2)}));
    // For an index out of range GetKind returns 4, which is also the kind of a 2D point, so the
    // result alone does not tell the two apart. Get reports a bad index by returning false.
    EXPECT_EQ(filler->GetKind(-1), 4);
    EXPECT_EQ(filler->GetKind(2), 4);
    CPoint2d point(7, 7);
    EXPECT_FALSE(filler->Get(-1, point));
    EXPECT_FALSE(filler->Get(2, point));
    CPoint3d point3d(7, 7, 7);
    // Record 0 is a 2D point; asking for a 3D one fails and leaves the target's old value.
    EXPECT_FALSE(filler->Get(0, point3d));
    EXPECT_EQ(point3d, CPoint3d(7, 7, 7));
    // Reading a segment line appends: the point already present stays in front of the two from the
    // record.
    CSegmentLine2d line({CPoint2d(0, 0)});
    ASSERT_TRUE(filler->Get(1, line));
    EXPECT_EQ(line.GetPoints(), (std::vector<CPoint2d>{{0, 0}, {1, 1}, {2, 2}}));

    // A 2D arc whose flag item has the integer code.
    const auto loaded = CGeometryFiller::Create(CGeometryFiller::kText);
    // Both arcs have centre (1,1), radius 2 and angles 0 and 1. They differ only in the last item:
    // "1 1" is an integer, "0 1" a flag.
    ASSERT_TRUE(loaded->Load(
        folder.write("arc", "2 6 10 3 1 1 2 2 2 0 2 1 5 1 0 1 1 6 10 3 1 1 2 2 2 0 2 1 5 1 0 0 1 ")
            .c_str()));
    CCircArc2d arc;
    EXPECT_FALSE(loaded->Get(0, arc));
    // 1.0 is the radius of a default arc, so the refused record has not written its radius 2 into
    // the target.
    EXPECT_DOUBLE_EQ(arc.radius(), 1.0);
    ASSERT_TRUE(loaded->Get(1, arc));
    EXPECT_DOUBLE_EQ(arc.radius(), 2.0);
}

TEST(GeometryDump, ThreeDPolylinesReplacePlanLineAndMarksTogether) {
    const Sample sample;
    const auto filler = CGeometryFiller::Create(CGeometryFiller::kText);
    filler->Add(sample.overSegments);
    // The target's own marks do not fit the record's plan line; they are replaced with it.
    CPolyline3d target(CSegmentLine2d({CPoint2d(0, 0), CPoint2d(50, 0)}));
    // Distance 40 fits the target's old plan line of length 50 but not the record's of length 10,
    // so old marks and new line cannot be combined even for a moment.
    target.SetPoints({DistMark(40, 9)}, CContext::gTol);
    ASSERT_TRUE(filler->Get(0, target));
    EXPECT_DOUBLE_EQ(target.GetPoly()->GetLength(), 10.0);
    EXPECT_EQ(target.GetDistMarkVec(), sample.overSegments.GetDistMarkVec());
}

TEST(GeometryDump, ACompositeCurveRecordIsNotReadAsAnotherKind) {
    const TemporaryFolder folder;
    const auto filler = CGeometryFiller::Create(CGeometryFiller::kText);
    // One record with no items and kind 47. Loading accepts it because counts and codes are in
    // order; it is Get that compares the kind.
    ASSERT_TRUE(filler->Load(folder.write("composite", "1 0 47 ").c_str()));
    EXPECT_EQ(filler->GetKind(0), 47);
    CFourOrderCurve curve;
    EXPECT_FALSE(filler->Get(0, curve));
}

TEST(GeometryDump, LineBreaksSeparateTokensToo) {
    const TemporaryFolder folder;
    const auto filler = CGeometryFiller::Create(CGeometryFiller::kText);
    // The same tokens as "1 1 4 3 1.5 2.5 ", parted by carriage return, line feed and tab. The
    // final line feed also serves as the separator that the last number needs.
    ASSERT_TRUE(filler->Load(folder.write("edited", "1\r\n1 4\n3\t1.5 2.5\n").c_str()));
    CPoint2d point;
    ASSERT_TRUE(filler->Get(0, point));
    EXPECT_EQ(point, CPoint2d(1.5, 2.5));
}

TEST(GeometryDump, MalformedFilesAreRejectedAndTheRecordsKept) {
    const TemporaryFolder folder;
    const std::vector<std::string> files = {
        "",
        "abc ",
        "2 1 4 3 1.5 2.5 ",        // fewer records than counted
        "1 1 4 3 1.5 ",            // a value missing
        "-1 ",                     // a negative count
        "2000000000 ",             // a count no file this size can hold
        "1 2000000000 4 ",         // an item count no file this size can hold
        "1 -1 4 ",                 // a negative item count
        "1 1 4 9 1 2 ",            // an unknown item code
        "1 1 4 0 2 ",              // a flag that is neither 0 nor 1
        "1 1 4 1 1.5 ",            // a fraction for an integer
        "1 1 4 3 1.5x 2.5 ",       // a token with trailing garbage
        "1 1 4 3 1.5 2.5 7 ",      // more than the records counted
        "1 1 99999999999 3 1 2 ",  // a kind out of range
        "1 1 4 3 1.5 2.5",         // cut after the last digit
    };
    const auto filler = CGeometryFiller::Create(CGeometryFiller::kText);
    // This record must outlive every failed Load, so the old records may be replaced only once the
    // whole file has been read.
    filler->Add(CPoint2d(4, 4));
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string name = "bad" + std::to_string(i);
        // Each case gets its own file name. The last one holds every token and is still refused,
        // because without a separator 2.5 could be the start of a longer number.
        EXPECT_FALSE(filler->Load(folder.write(name, files[i]).c_str())) << files[i];
        ASSERT_EQ(filler->GetCount(), 1) << files[i];
    }
    // A missing file and a null path are reported by the return value, like malformed content.
    EXPECT_FALSE(filler->Load(folder.file("missing").c_str()));
    EXPECT_FALSE(filler->Load(nullptr));
    EXPECT_EQ(filler->GetCount(), 1);
}

TEST(GeometryDump, EveryTruncationOfAFileIsRejected) {
    const TemporaryFolder folder;
    const Sample sample;
    const auto filler = CGeometryFiller::Create(CGeometryFiller::kBinary);
    sample.addTo(*filler);
    ASSERT_TRUE(filler->Save(folder.file("whole").c_str()));
    const std::string whole = folder.text("whole");
    const auto loading = CGeometryFiller::Create(CGeometryFiller::kBinary);
    // Also without its last space: the last number might have been cut short.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const std::wstring path = folder.write("cut", whole.substr(0, length));
        EXPECT_FALSE(loading->Load(path.c_str())) << length;
        // The filler starts empty and is used for all the prefixes, so records kept from a partial
        // read would show here.
        ASSERT_EQ(loading->GetCount(), 0);
    }
}

TEST(GeometryDump, FailedSavesReportFalseAndKeepTheOldFile) {
    const TemporaryFolder folder;
    const auto filler = CGeometryFiller::Create(CGeometryFiller::kText);
    filler->Add(CPoint2d(1, 2));
    // Save does not create missing folders; it returns false.
    EXPECT_FALSE(filler->Save(folder.file("no-such-folder/dump").c_str()));
    EXPECT_FALSE(filler->Save(nullptr));
    // A folder already has the target name. Save must fail and leave that folder in place.
    fs::create_directory(fs::path(folder.file("taken")));
    EXPECT_FALSE(filler->Save(folder.file("taken").c_str()));
    EXPECT_TRUE(fs::is_directory(fs::path(folder.file("taken"))));
    const std::wstring kept = folder.write("kept", "0 ");
    // Without write permission on the folder no new file can be created in it, although the
    // existing file itself may still be writable.
    fs::permissions(fs::path(folder.file("")), fs::perms::owner_read | fs::perms::owner_exec);
    const bool saved = filler->Save(kept.c_str());
    // The rights come back before anything is checked, so that reading the file and removing the
    // folder are not hindered by them.
    fs::permissions(fs::path(folder.file("")), fs::perms::owner_all);
    // A folder that refuses new files (unless the tests run with every right).
    if (!saved) {
        EXPECT_EQ(folder.text("kept"), "0 ");
    }
}

TEST(GeometryDump, UnknownFormatsMakeNoFiller) {
    // 2 is no known format. Create answers with a null pointer, so a caller has to test the result
    // before using it.
    EXPECT_EQ(CGeometryFiller::Create(static_cast<CGeometryFiller::Format>(2)), nullptr);
    EXPECT_NE(CGeometryFiller::Create(CGeometryFiller::kBinary), nullptr);
}

}  // namespace
}  // namespace kest::geometry
