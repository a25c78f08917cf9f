// Editing, transforms, storage and conversion of the plan polyline.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "geometry/core/Matrix2d.h"
#include "geometry/curves/Line2d.h"
#include "geometry/polyline2d/LineFactory.h"
#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/tests/BinaryFiles.h"
#include "geometry/tests/RecordingCadHook.h"
#include "geometry/tests/polyline2d/FastPolylineCases.h"

namespace kest::geometry {
namespace {

using Vertices = std::vector<std::pair<CPoint2d, double>>;
using test::BinaryFolder;

constexpr double kPi = std::numbers::pi;

// Adds the vertices with recalculation switched off and does it once at the end, so the returned
// line has segments and a length that match its vertices.
CPolyline polylineOf(const Vertices& vertices) {
    CPolyline line;
    for (const auto& [point, bulge] : vertices) line.AddVertex(point, bulge, false);
    line.Recalc();
    return line;
}

Vertices verticesOf(const CPolyline& line) { return test::vertexListOf(line); }

// A tolerance of 0.0 demands equal values. The size check has to be an ASSERT because the loop
// indexes both lists; it leaves this helper only, and the calling test goes on.
void expectVertices(const CPolyline& line, const Vertices& expected, double tol = 1e-12) {
    const Vertices actual = verticesOf(line);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].first.x, expected[i].first.x, tol) << i;
        EXPECT_NEAR(actual[i].first.y, expected[i].first.y, tol) << i;
        EXPECT_NEAR(actual[i].second, expected[i].second, tol) << i;
    }
}

// A straight unit edge followed by an arc from (1, 0) to (1, 1). A bulge belongs to the segment
// that starts at its vertex, so the last one shapes nothing. Unrelated to the CAD hook used
// further down.
const Vertices kHook = {{{0, 0}, 0}, {{1, 0}, 0.5}, {{1, 1}, 0}};

TEST(PolylineEdit, InsertVertexAtTable) {
    struct Case {
        unsigned index;
        bool result;
        Vertices expected;
    };
    // An index equal to the vertex count appends. One beyond it is refused, and the line stays as
    // it was.
    const Case cases[] = {
        {0, true, {{{7, 7}, 0.25}, {{0, 0}, 0}, {{1, 0}, 0.5}, {{1, 1}, 0}}},
        {2, true, {{{0, 0}, 0}, {{1, 0}, 0.5}, {{7, 7}, 0.25}, {{1, 1}, 0}}},
        {3, true, {{{0, 0}, 0}, {{1, 0}, 0.5}, {{1, 1}, 0}, {{7, 7}, 0.25}}},
        {4, false, kHook},
    };
    for (const Case& c : cases) {
        CPolyline line = polylineOf(kHook);
        EXPECT_EQ(line.InsertVertexAt(c.index, CPoint2d(7, 7), 0.25, true), c.result) << c.index;
        expectVertices(line, c.expected);
    }
}

TEST(PolylineEdit, EditsWithoutRecalcLeaveTheSegmentsUntilRecalc) {
    CPolyline line = polylineOf({{{0, 0}, 0}, {{3, 0}, 0}});
    EXPECT_TRUE(line.InsertVertexAt(2, CPoint2d(3, 4), 0, false));
    // The new vertex is stored, but the length still comes from the old segments: 3 before Recalc,
    // 3 + 4 = 7 after it.
    EXPECT_DOUBLE_EQ(line.GetLength(), 3.0);
    line.Recalc();
    EXPECT_DOUBLE_EQ(line.GetLength(), 7.0);
    // The line already has three vertices, so this shows that SetSize clears the existing ones
    // too. The length follows without a separate Recalc.
    line.SetSize(3);
    expectVertices(line, {{{0, 0}, 0}, {{0, 0}, 0}, {{0, 0}, 0}});
    EXPECT_DOUBLE_EQ(line.GetLength(), 0.0);
}

TEST(PolylineEdit, AppendCopiesEveryVertex) {
    CPolyline line = polylineOf({{{-1, 0}, 0}});
    line.Append(polylineOf(kHook), true);
    expectVertices(line, {{{-1, 0}, 0}, {{0, 0}, 0}, {{1, 0}, 0.5}, {{1, 1}, 0}});
    CPolyline self = polylineOf(kHook);
    // The source grows while it is being appended, so the vertices to copy must be fixed
    // beforehand: 3 + 3 = 6.
    self.Append(self, false);
    EXPECT_EQ(self.GetVertexCount(), 6u);
}

TEST(PolylineEdit, GetSegmentPolyTakesOneSegment) {
    const CPolyline line = polylineOf(kHook);
    // Starts with a vertex of its own to show that the piece is replaced, not extended.
    CPolyline piece = polylineOf({{{9, 9}, 0}});
    ASSERT_TRUE(line.GetSegmentPoly(1, piece));
    expectVertices(piece, {{{1, 0}, 0.5}, {{1, 1}, 0}});
    CCircArc2d arc;
    ASSERT_TRUE(line.GetArcSegAt(1, arc));
    EXPECT_NEAR(piece.GetLength(), arc.lengthArc(), 1e-12);
    // Three vertices make two segments, so index 2 is out of range. Failed calls leave the piece
    // from the earlier success.
    EXPECT_FALSE(line.GetSegmentPoly(2, piece));
    EXPECT_FALSE(CPolyline().GetSegmentPoly(0, piece));
    EXPECT_EQ(piece.GetVertexCount(), 2u);
}

// In an open line the last bulge shapes no segment. After reversal that vertex comes first and
// does start one, so carrying its bulge of 1 along would turn a straight edge into an arc.
TEST(PolylineEdit, ReversalIgnoresTheLastBulge) {
    CPolyline carried = polylineOf({{{0, 0}, 0.5}, {{2, 0}, 0}, {{2, 2}, 1}});
    CPolyline plain = polylineOf({{{0, 0}, 0.5}, {{2, 0}, 0}, {{2, 2}, 0}});
    carried.Reverse();
    plain.Reverse();
    EXPECT_TRUE(carried.IsEqualTo(plain, CContext::gTol));
}

// Both lines trace the same shape, but equality looks at the stored values, so 0 and 0.1 differ
// even on the last vertex.
TEST(PolylineEdit, EqualityComparesTheLastBulge) {
    const CPolyline plain = polylineOf(kHook);
    const CPolyline carried = polylineOf({{{0, 0}, 0}, {{1, 0}, 0.5}, {{1, 1}, 0.1}});
    EXPECT_FALSE(plain.IsEqualTo(carried, CContext::gTol));
}

// A bulge is the tangent of a quarter of the arc's angle, so scaling leaves it alone while lengths
// grow by the factor.
TEST(PolylineEdit, ScaleKeepsTheBulges) {
    CPolyline line = polylineOf(kHook);
    line.ScaleBy(2.0, CPoint2d(0, 0));
    expectVertices(line, {{{0, 0}, 0}, {{2, 0}, 0.5}, {{2, 2}, 0}});
    CCircArc2d arc;
    ASSERT_TRUE(line.GetArcSegAt(1, arc));
    EXPECT_NEAR(line.GetLength(), 2.0 + arc.lengthArc(), 1e-12);
    CPolyline single = polylineOf({{{1, 1}, 0}});
    // Scaling (1, 1) about (0, 1) triples only the x offset, giving (3, 1). A line without
    // segments must scale as well.
    single.DoScaleBy(3.0, CPoint2d(0, 1));
    expectVertices(single, {{{3, 1}, 0}});
}

TEST(PolylineEdit, RotationAndMirrorThroughTheLineInterface) {
    // Callers of the line interface hold no guard for thrown text: these transform.
    CPolyline line = polylineOf(kHook);
    const double length = line.GetLength();
    ILineServices& services = line;
    services.DoRotateBy(kPi / 2, CPoint2d(0, 0));
    // The quarter turn takes (1, 0) to (0, 1) and (1, 1) to (-1, 1). The sense of the arc is kept,
    // and so is its bulge.
    expectVertices(line, {{{0, 0}, 0}, {{0, 1}, 0.5}, {{-1, 1}, 0}});
    EXPECT_NEAR(line.GetLength(), length, 1e-12);
    // Mirroring in the y axis negates x and turns counterclockwise arcs clockwise, so the bulge
    // must change sign.
    services.DoMirror(CLine2d(CPoint2d(0, 0), CVector2d(0, 1)));
    expectVertices(line, {{{0, 0}, 0}, {{0, 1}, -0.5}, {{1, 1}, 0}});
    // The mirrored arc bulges away from the origin as the rotated one did.
    CPoint2d middle;
    // The straight edge is 1 long, so half of the remaining length leads to the middle of the arc.
    // Its chord lies at y = 1 and its height is 0.5 * 0.5 = 0.25, which puts the middle at y =
    // 1.25.
    ASSERT_TRUE(line.GetPointAtDist(1.0 + (length - 1.0) / 2, middle));
    EXPECT_GT(middle.y, 1.0);
    // In the plane a factor of -1 is a half turn, not a mirroring, so the bulge keeps its sign.
    services.DoScaleBy(-1.0, CPoint2d(0, 0));
    expectVertices(line, {{{0, 0}, 0}, {{0, -1}, -0.5}, {{-1, -1}, 0}});
}

TEST(PolylineEdit, TranslateAndTransformMoveStraightVertices) {
    CPolyline line = polylineOf({{{0, 0}, 0}, {{1, 0}, 0}, {{1, 1}, 0.7}});
    line.TranslateBy(CVector2d(1, 1)).TransformBy(CMatrix2d::translation(CVector2d(0, 2)));
    // The last vertex starts no segment: it moves like a point and keeps its bulge.
    expectVertices(line, {{{1, 3}, 0}, {{2, 3}, 0}, {{2, 4}, 0.7}});
}

TEST(PolylineEdit, WithoutCadHookArcVerticesMoveAsPoints) {
    CPolyline line = polylineOf(kHook);
    // The translation leaves the bulge alone, while the mirroring below flips it, even without a
    // hook to transform the arc.
    line.DoTransformBy(CMatrix2d::translation(CVector2d(0, 2)));
    expectVertices(line, {{{0, 2}, 0}, {{1, 2}, 0.5}, {{1, 3}, 0}});
    line.DoTransformBy(CMatrix2d::mirroring(CLine2d(CPoint2d(0, 0), CVector2d(0, 1))));
    expectVertices(line, {{{0, 2}, 0}, {{-1, 2}, -0.5}, {{-1, 3}, 0}});
}

TEST(PolylineEdit, WithCadHookArcsMoveThroughIt) {
    CPolyline line = polylineOf(kHook);
    CCircArc2d arc;
    ASSERT_TRUE(line.GetArcSegAt(1, arc));
    // The hook moves the arc's centre as the translation would.
    test::RecordingCadHook hook;
    // Has to be set before the transform, which takes the moved arc from the hook.
    hook.arc2dCentre = arc.center() + CVector2d(0, 2);
    const test::InstalledCadHook installed(hook);
    line.DoTransformBy(CMatrix2d::translation(CVector2d(0, 2)));
    // One call for two segments: the straight one does not go through the hook.
    EXPECT_EQ(hook.calls, std::vector<std::string>{"TransformArc2d"});
    expectVertices(line, {{{0, 2}, 0}, {{1, 2}, 0.5}, {{1, 3}, 0}}, 1e-9);
}

TEST(PolylineEdit, FileRoundTripIsExact) {
    const BinaryFolder folder;
    // Neither 0.1 nor 1/3 has an exact binary form, so any rounding on the way to the file and
    // back would show. The bulge on the last vertex has to survive too.
    const CPolyline line = polylineOf({{{0.1, -2.5}, 0.3}, {{1e9, 1.0 / 3.0}, -1}, {{4, 4}, 0.2}});
    const std::string path = folder.path("line.bin");
    ASSERT_TRUE(line.StoreTo(path.c_str()));
    CPolyline loaded = polylineOf({{{5, 5}, 0}});
    ASSERT_TRUE(loaded.LoadFrom(path.c_str()));
    // Zero tolerance: the values must come back unchanged, and the vertex that was there before
    // must be gone.
    expectVertices(loaded, verticesOf(line), 0.0);
    EXPECT_DOUBLE_EQ(loaded.GetLength(), line.GetLength());
}

TEST(PolylineEdit, FileIsLittleEndianCountThenVertices) {
    const BinaryFolder folder;
    const std::string path = folder.path("line.bin");
    ASSERT_TRUE(polylineOf({{{1, 2}, 0.5}}).StoreTo(path.c_str()));
    // The layout is a four-byte count, then x, y and bulge in eight bytes each, 28 bytes for one
    // vertex. The explicit lengths are needed because the literals contain zero bytes, at which a
    // plain conversion to string would stop.
    const std::string expected = std::string("\x01\x00\x00\x00", 4) +
                                 std::string("\x00\x00\x00\x00\x00\x00\xf0\x3f", 8) +
                                 std::string("\x00\x00\x00\x00\x00\x00\x00\x40", 8) +
                                 std::string("\x00\x00\x00\x00\x00\x00\xe0\x3f", 8);
    EXPECT_EQ(folder.bytes("line.bin"), expected);
}

TEST(PolylineEdit, EmptyFileFormGivesAnEmptyPolyline) {
    const BinaryFolder folder;
    CPolyline line = polylineOf(kHook);
    // A count of zero with nothing after it is a valid file, so loading succeeds and empties the
    // line.
    ASSERT_TRUE(line.LoadFrom(folder.write("empty.bin", std::string(4, '\0')).c_str()));
    EXPECT_TRUE(line.IsEmpty());
}

TEST(PolylineEdit, BadFilesAreRejectedAndLeaveThePolyline) {
    const BinaryFolder folder;
    const std::string full = folder.path("full.bin");
    ASSERT_TRUE(polylineOf(kHook).StoreTo(full.c_str()));
    const std::string bytes = folder.bytes("full.bin");
    // Three vertices take 4 + 3 * 24 = 76 bytes. The cut files end inside the count and inside the
    // last bulge; the others claim a count that their content cannot match.
    const std::string bad[] = {
        "",
        bytes.substr(0, 3),
        bytes.substr(0, bytes.size() - 1),
        std::string("\xff\xff\xff\x7f", 4) + bytes.substr(4),  // a huge count
        std::string("\xff\xff\xff\xff", 4),                    // a negative count
    };
    for (std::size_t k = 0; k < std::size(bad); ++k) {
        CPolyline line = polylineOf({{{5, 5}, 0}});
        EXPECT_FALSE(line.LoadFrom(folder.write("bad.bin", bad[k]).c_str())) << k;
        // The old vertex must survive, so a load may replace the line only once the whole file has
        // been read successfully.
        expectVertices(line, {{{5, 5}, 0}});
    }
    CPolyline line;
    EXPECT_FALSE(line.LoadFrom(folder.path("missing.bin").c_str()));
    EXPECT_FALSE(polylineOf(kHook).StoreTo(folder.path("no/such/folder.bin").c_str()));
}

TEST(PolylineEdit, StoreReportsAFailedWrite) {
    // On Linux this device opens normally but fails on writing. So little data may sit in a stream
    // buffer until it is flushed, so success can only be reported after that.
    EXPECT_FALSE(polylineOf(kHook).StoreTo("/dev/full"));
}

TEST(PolylineEdit, ToPolyline2dCopiesAnyLine) {
    CPolyline target = polylineOf({{{9, 9}, 0}});
    // The target's own vertex is replaced. A segment line has no arcs, so its points arrive with a
    // bulge of 0.
    ToPolyline2d(target, CSegmentLine2d({{0, 0}, {1, 0}, {1, 1}}));
    expectVertices(target, {{{0, 0}, 0}, {{1, 0}, 0}, {{1, 1}, 0}});
    EXPECT_DOUBLE_EQ(target.GetLength(), 2.0);
    const CPolyline source = polylineOf(kHook);
    ToPolyline2d(target, source);
    // A polyline source brings its bulges along, here the 0.5 of the arc.
    EXPECT_TRUE(target.IsEqualTo(source, CContext::gTol));
}

TEST(PolylineEdit, CreateLineOfTypeByKind) {
    ILineServices* line = nullptr;
    ASSERT_TRUE(CreateLineOfType(ILineServices::kPolyline, line));
    // The caller owns the created line. It is handed over before the same pointer variable
    // receives the next one, or the first would leak.
    const std::unique_ptr<ILineServices> polyline(line);
    EXPECT_EQ(polyline->GetType(), ILineServices::kPolyline);
    EXPECT_TRUE(polyline->IsEmpty());
    ASSERT_TRUE(CreateLineOfType(ILineServices::kSegmentLine, line));
    const std::unique_ptr<ILineServices> segments(line);
    EXPECT_EQ(segments->GetType(), ILineServices::kSegmentLine);
    // An unsupported kind returns false and does not touch the pointer, which still refers to the
    // line that segments owns.
    EXPECT_FALSE(CreateLineOfType(2, line));
    EXPECT_EQ(line, segments.get());
}

}  // namespace
}  // namespace kest::geometry
