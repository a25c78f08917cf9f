/*
 * Checks how pipes and fittings already drawn are laid over the ones a tracing run has chosen, and
 * the cylinder overlap formula used for pipes inside casings. The fixture tests fill `graph` with
 * sections and vertices that carry chosen devices, fill `drawn` with pieces and fittings, then
 * call Lay or the whole Tracing run. Vertices come before sections, and both come before laying,
 * because a section reads its ends from its vertices. Results are read from the changed graph and
 * from the copies in `pipes` and `nodes`. The geometry helpers and the overlap formula are tested
 * without the fixture, the formula against a numeric sampling.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "bom/fitting/CylinderOverlap.h"
#include "bom/fitting/DrawnDevices.h"
#include "bom/fitting/TracingRun.h"
#include "bom/specification/SpecDevice.h"
#include "bom/tests/fitting/FittingFixture.h"
#include "bom/tests/specification/SpecFixtures.h"
#include "bom/tracing/devices/DeviceKinds.h"

namespace {

using namespace tracing;
using fitting_testing::FittingFixture;
using fitting_testing::kGost;

AcGePoint3d At(double x, double y = 0) { return {x, y, 0}; }

// Anchor pairs: each position with a point a unit further out from the other positions.
AcGePoint3dArray Anchors(const std::vector<std::pair<AcGePoint3d, AcGePoint3d>>& pairs) {
    // The array is flat, with positions at even indexes and outward points at odd ones, so its
    // length is even for any input. A piece from 0 to 10 on the x axis gives 0, -1, 10, 11.
    AcGePoint3dArray anchors;
    for (const auto& [position, outwards] : pairs) {
        anchors.append(position);
        anchors.append(outwards);
    }
    return anchors;
}

spec::CSpecDevice Drawn(const CString& name, const ParamMap& base, const AcGePoint3dArray& anchors,
                        const CString& key) {
    // The key and anchors are set on the draft device first, and the finished draft is then handed
    // to the specification device. Changing them later means taking the draft out, editing it and
    // setting it again, as the odd-anchor test does.
    CArmature device = spec_testing::Drawn(name, kGost, {}, base);
    device.SetKey(key);
    device.SetAnchors(anchors);
    spec::CSpecDevice drawn;
    drawn.SetDraftDevice(device);
    return drawn;
}

// A pipe piece of outer diameter `d` (its key) and nominal size `dn` in millimetres.
spec::CSpecDevice Piece(const AcGePoint3d& a, const AcGePoint3d& b, double d = 159,
                        double dn = 150) {
    // The two ends must differ, as the outward points are found by stepping one unit along this
    // direction, back from `a` and on from `b`.
    const AcGeVector3d along = (b - a).normal();
    // The sizes are cut to whole millimetres before they become text, so a fractional diameter
    // would lose its fraction here.
    const ParamMap pipe{{L"ГОСТ", kGost},
                        {L"Dн", CString(std::to_wstring(static_cast<int>(d)).c_str())},
                        {L"Ду", CString(std::to_wstring(static_cast<int>(dn)).c_str())}};
    // The key is left empty on purpose: the keys the tests expect, such as "Труба;159", are not
    // supplied by the drawing.
    return Drawn(PipeInfo::s_DevName, pipe, Anchors({{a, a - along}, {b, b + along}}), L"");
}

spec::CSpecDevice NodeDevice(const CString& name, const std::vector<AcGePoint3d>& positions,
                             const CString& key = L"") {
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> pairs;
    // Each outward point is the position doubled from the origin: (0, 1) gives (0, 2) and 1.5
    // gives 3. Fittings therefore have to be placed around the origin, and a position at the
    // origin itself would get an outward point equal to it.
    for (const AcGePoint3d& position : positions)
        pairs.emplace_back(position, position + (position - AcGePoint3d::kOrigin));
    return Drawn(name, {{L"ГОСТ", kGost}, {L"D", L"159"}}, Anchors(pairs), key);
}

// Holds the drawn devices and the graph that a test prepares, and the pipes and nodes the last Lay
// reported.
class DrawnDevicesTest : public FittingFixture {
protected:
    void Lay(double scale = 1) {
        // A fresh layer is built for each call, so a test may change `drawn` and lay again. Apply
        // must come before the two getters are read, and their results replace those of the
        // previous call.
        CDrawnDevicesLayer layer(drawn, Tolerance(), scale);
        layer.Apply(graph);
        pipes = layer.DrawnPipes();
        nodes = layer.DrawnNodes();
    }

    static AcGeTol Tolerance() {
        AcGeTol tolerance;
        tolerance.setEqualPoint(0.0001);
        tolerance.setEqualVector(0.0001);
        return tolerance;
    }

    void Vertex(CTracingGraph::Index key, const AcGePoint3d& pos) {
        CNetVertex vertex;
        vertex.SetPos(pos);
        // Every vertex starts with one chosen fitting, so a test can tell a vertex that was
        // cleared or refilled from one left alone.
        PointDevice chosen;
        chosen.name = L"Отвод";
        chosen.pos = pos;
        vertex.AddPointDevice(chosen);
        graph.AddVertex(vertex, key);
    }

    void Section(CTracingGraph::Index key, CTracingGraph::Index first,
                 CTracingGraph::Index second) {
        CNetEdge edge(10);
        // Both vertices must already be in the graph, since the pointers returned for them are
        // dereferenced unchecked.
        edge.SetPipeStart(graph.GetVertex(first)->GetPos());
        edge.SetPipeEnd(graph.GetVertex(second)->GetPos());
        // The chosen pipe has a name but no key. A key found on the section afterwards therefore
        // shows that a drawn piece took its place. The length of 10 is fixed and does not follow
        // the vertices.
        LineDevice chosen;
        chosen.name = PipeInfo::s_DevName;
        edge.AddLineDevice(chosen);
        graph.AddEdge(edge, static_cast<int>(key), static_cast<int>(first),
                      static_cast<int>(second), 10);
    }

    const CNetEdge& Edge(CTracingGraph::Index key) { return *graph.GetEdge(key); }

    std::vector<spec::CSpecDevice> drawn;
    CTracingGraph graph;
    std::vector<CNetEdge> pipes;
    std::vector<CNetVertex> nodes;
};

TEST(DrawnDevicesGeometry, PointsOnSegmentsAndAnchorPositions) {
    struct Case {
        AcGePoint3d c;
        bool on;
    };
    // Both ends count as on the segment. A point 0.001 past the end or 0.01 to the side does not.
    for (const Case& c : std::vector<Case>{{At(5), true},
                                           {At(0), true},
                                           {At(10), true},
                                           {At(10.001), false},
                                           {At(5, 0.01), false},
                                           {At(-1), false}}) {
        SCOPED_TRACE(c.c.x);
        EXPECT_EQ(IsPointOnSegment(c.c, At(0), At(10)), c.on);
    }
    AcGePoint3dArray points;
    // An empty array is accepted as having complete pairs.
    EXPECT_TRUE(KeepAnchorPositions(points));
    // Five points 0 to 4 leave the last position without its outward point, so the answer is
    // false. The array is still thinned to the even indexes 0, 2 and 4, which means a caller must
    // heed the result and not the contents.
    for (int index = 0; index < 5; ++index) points.append(At(index));
    EXPECT_FALSE(KeepAnchorPositions(points));
    ASSERT_EQ(points.length(), 3);
    EXPECT_TRUE(points[2].isEqualTo(At(4)));
}

TEST_F(DrawnDevicesTest, NoDrawnDevicesLeaveTheGraphAndTheRunSucceeds) {
    WriteRules("<line/>");
    Vertex(0, At(0));
    Vertex(1, At(10));
    Section(0, 0, 1);
    EXPECT_TRUE(Tracing(*catalogue, graph, rules, 0.0001, 0.0001, 0.0078539816339745,
                        0.0078536586559103, 0.0078539816339745, 1, drawn));
    // With nothing drawn, the section keeps the one device it had.
    EXPECT_EQ(Edge(0).GetLineDevices().size(), 1u);
}

TEST_F(DrawnDevicesTest, ARunLaysTheDrawnPiecesOverTheChosenOnes) {
    WriteRules("<line/>");
    Vertex(0, At(0));
    Vertex(1, At(10));
    Section(0, 0, 1);
    // The piece stops half a unit short of each vertex, which makes the section's pipe start move
    // from 0 to 0.5 and shows that the drawn ends win.
    drawn = {Piece(At(0.5), At(9.5))};
    EXPECT_TRUE(Tracing(*catalogue, graph, rules, 0.0001, 0.0001, 0.0078539816339745,
                        0.0078536586559103, 0.0078539816339745, 1, drawn));
    ASSERT_EQ(Edge(0).GetLineDevices().size(), 1u);
    EXPECT_EQ(Edge(0).GetLineDevices()[0].key, CString(L"Труба;159"));
    EXPECT_TRUE(Edge(0).GetPipeStart().isEqualTo(At(0.5)));
    // The visited mark must be clear again after the run, or a later pass over the same devices
    // could take them for used.
    EXPECT_FALSE(drawn[0].IsVisited());
}

TEST_F(DrawnDevicesTest, ThreePiecesEndToEndInAnyOrderMakeOnePipe) {
    // next_permutation runs through all six orders only when it starts from the sorted one.
    std::vector<int> order{0, 1, 2};
    do {
        SCOPED_TRACE(::testing::PrintToString(order));
        // The third piece is drawn backwards, from 30 to 20, so joining must not depend on which
        // end of a piece comes first.
        const std::vector<spec::CSpecDevice> pieces{Piece(At(0), At(10)), Piece(At(10), At(20)),
                                                    Piece(At(30), At(20))};
        drawn.clear();
        for (int index : order) drawn.push_back(pieces[index]);
        Lay();
        ASSERT_EQ(pipes.size(), 1u);
        EXPECT_EQ(pipes[0].GetLineDevices().size(), 3u);
        // Only the extent is checked, because the pipe may run either way depending on the piece
        // it was grown from.
        const double from = std::min(pipes[0].GetPipeStart().x, pipes[0].GetPipeEnd().x);
        const double to = std::max(pipes[0].GetPipeStart().x, pipes[0].GetPipeEnd().x);
        EXPECT_EQ(from, 0);
        EXPECT_EQ(to, 30);
        for (const spec::CSpecDevice& device : drawn) EXPECT_FALSE(device.IsVisited());
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(DrawnDevicesTest, APieceOfAnotherSizeStopsTheChainAndStartsItsOwnPipe) {
    // The middle piece touches both neighbours but differs in diameter and nominal size. It parts
    // them, so the first and third pieces do not join across it, and the pipes are expected in
    // drawing order with the DN 100 one second.
    drawn = {Piece(At(0), At(10)), Piece(At(10), At(20), 108, 100), Piece(At(20), At(30))};
    Lay();
    ASSERT_EQ(pipes.size(), 3u);
    for (const CNetEdge& pipe : pipes) EXPECT_EQ(pipe.GetLineDevices().size(), 1u);
    EXPECT_EQ(pipes[1].GetPipeInfo().GetDN(), 100);
}

TEST_F(DrawnDevicesTest, ACornerClearsTheChosenFittingsOfItsVertex) {
    Vertex(0, At(0));
    Vertex(1, At(10));
    Vertex(2, At(10, 10));
    Section(0, 0, 1);
    Section(1, 1, 2);
    // The pieces share the point (10, 0) but turn a right angle there, so they stay two pipes with
    // a node between them whose single extreme point is that corner.
    drawn = {Piece(At(0), At(10)), Piece(At(10), At(10, 10))};
    Lay();
    ASSERT_EQ(pipes.size(), 2u);
    ASSERT_EQ(nodes.size(), 1u);
    ASSERT_EQ(nodes[0].GetExtremePoints().length(), 1);
    EXPECT_TRUE(nodes[0].GetExtremePoints()[0].isEqualTo(At(10)));
    // No fitting is drawn at the corner, so its vertex ends up empty. Vertex 0 has only a pipe end
    // and keeps its chosen fitting.
    EXPECT_TRUE(graph.GetVertex(1)->GetPointDevVec().empty());
    EXPECT_EQ(graph.GetVertex(0)->GetPointDevVec().size(), 1u);
    EXPECT_TRUE(Edge(1).GetPipeEnd().isEqualTo(At(10, 10)));
    EXPECT_EQ(Edge(1).GetLineDevices()[0].key, CString(L"Труба;159"));
}

// One arrangement of pieces, the length factor to lay it with, the number of pipes expected and
// the number of pieces in the first of them.
struct OverlapCase {
    const char* what;
    std::vector<spec::CSpecDevice> pieces;
    double scale;
    size_t pipes;
    size_t piecesOfFirst;
};

TEST_F(DrawnDevicesTest, PipesInsideOthersJoinThemByTheirCylinders) {
    // Joining needs both a shared cross-section and a shared stretch of axis. An offset of 0.05
    // lies well within two pipes of 159 mm, so they join. The end-to-end pair is only 0.1 apart
    // sideways, less than its radii together, yet meets just at x = 10 and stays two pipes. A
    // factor of 0 leaves even the first arrangement unjoined.
    const std::vector<OverlapCase> cases{
        {"a casing over part of a pipe",
         {Piece(At(0), At(30)), Piece(At(10), At(20), 530, 500)},
         1,
         1,
         2},
        {"the casing drawn first",
         {Piece(At(10), At(20), 530, 500), Piece(At(0), At(30))},
         1,
         1,
         2},
        {"equal sizes: the later is the casing",
         {Piece(At(0), At(30)), Piece(At(5, 0.05), At(9, 0.05))},
         1,
         1,
         2},
        // 1 m apart at 1:1000; radii of 250 units would merge them.
        {"supply and return",
         {Piece(At(0), At(30), 530, 500), Piece(At(0, 1), At(30, 1), 530, 500)},
         1,
         2,
         1},
        {"end to end, no common stretch",
         {Piece(At(0), At(10), 530, 500), Piece(At(10, 0.1), At(20, 0.1))},
         1,
         2,
         1},
        {"without a length factor",
         {Piece(At(0), At(30)), Piece(At(10), At(20), 530, 500)},
         0,
         2,
         1},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.what);
        drawn = c.pieces;
        Lay(c.scale);
        ASSERT_EQ(pipes.size(), c.pipes);
        EXPECT_EQ(pipes[0].GetLineDevices().size(), c.piecesOfFirst);
    }
}

TEST_F(DrawnDevicesTest, AGraphSectionTakesTheFirstDrawnPipeStartingOnIt) {
    Vertex(0, At(0));
    Vertex(1, At(30));
    Section(0, 0, 1);
    // Both pieces lie on the one section but differ in size and do not touch. The first drawn
    // wins, and the section's pipe shrinks to 5 to 8, while the second remains only in the list of
    // drawn pipes.
    drawn = {Piece(At(5), At(8)), Piece(At(10), At(12), 108, 100)};
    Lay();
    ASSERT_EQ(pipes.size(), 2u);
    ASSERT_EQ(Edge(0).GetLineDevices().size(), 1u);
    EXPECT_TRUE(Edge(0).GetPipeStart().isEqualTo(At(5)));
    EXPECT_TRUE(Edge(0).GetPipeEnd().isEqualTo(At(8)));
    EXPECT_EQ(Edge(0).GetLineDevices()[0].key, CString(L"Труба;159"));
}

TEST_F(DrawnDevicesTest, ATeeAndTheReducerOnItsAnchorMakeOneNodeOnTheVertex) {
    Vertex(0, At(-10));
    Vertex(1, At(0));
    Vertex(2, At(10));
    Section(0, 0, 1);
    Section(1, 1, 2);
    // The tee and the reducer share the anchor at x = 1, which makes them one node. The vertex at
    // the origin is none of their anchors; it lies between the tee's two run ends at -1 and 1.
    drawn = {Piece(At(-10), At(-1)), Piece(At(1.5), At(10)),
             NodeDevice(TeeInfo::s_DevName, {At(0, 1), At(-1), At(1)}, L"Тройник 159"),
             NodeDevice(AdapterInfo::s_DevName, {At(1), At(1.5)})};
    Lay();
    ASSERT_EQ(nodes.size(), 1u);
    const std::vector<PointDevice>& devices = graph.GetVertex(1)->GetPointDevVec();
    ASSERT_EQ(devices.size(), 2u);
    const PointDevice& tee = devices[0];
    EXPECT_EQ(tee.name, TeeInfo::s_DevName);
    EXPECT_EQ(tee.key, CString(L"Тройник 159"));
    // The tee was given a key and is expected without parameters. The reducer has an empty key and
    // is expected to bring its D instead.
    EXPECT_TRUE(tee.params.empty());
    // The position is the first anchor, the branch end at (0, 1), while D1 is the origin, where
    // the branch meets the run. D2 and D3 follow the order of the other two anchors.
    EXPECT_TRUE(tee.pos.isEqualTo(At(0, 1)));
    EXPECT_TRUE(tee.points.at(L"D1").isEqualTo(At(0)));
    EXPECT_TRUE(tee.points.at(L"D2").isEqualTo(At(-1)));
    EXPECT_TRUE(tee.points.at(L"D3").isEqualTo(At(1)));
    EXPECT_EQ(devices[1].name, AdapterInfo::s_DevName);
    EXPECT_EQ(devices[1].params.at(L"D"), CString(L"159"));
    EXPECT_TRUE(devices[1].pos.isEqualTo(At(1)));
    EXPECT_EQ(Edge(1).GetLineDevices().size(), 1u);
    // The section's pipe stops at the tee's run end and not at the vertex.
    EXPECT_TRUE(Edge(0).GetPipeEnd().isEqualTo(At(-1)));
}

TEST_F(DrawnDevicesTest, DevicesWithAnOddAnchorCountAreNeverLaid) {
    Vertex(0, At(0));
    Vertex(1, At(10));
    Section(0, 0, 1);
    spec::CSpecDevice piece = Piece(At(0), At(10));
    AcGePoint3dArray anchors;
    piece.GetAnchors(anchors);
    // A fifth anchor leaves one position unpaired. The piece otherwise matches the section
    // exactly, so the anchor count is the sole reason for it to be left out.
    anchors.append(At(5));
    CArmature odd = piece.GetDraftDevice();
    odd.SetAnchors(anchors);
    piece.SetDraftDevice(odd);
    spec::CSpecDevice tee = NodeDevice(TeeInfo::s_DevName, {At(0, 1), At(-1), At(1)});
    odd = tee.GetDraftDevice();
    AcGePoint3dArray teeAnchors = odd.GetAnchors();
    teeAnchors.append(At(2));
    odd.SetAnchors(teeAnchors);
    tee.SetDraftDevice(odd);
    drawn = {piece, tee};
    Lay();
    EXPECT_TRUE(pipes.empty());
    EXPECT_TRUE(nodes.empty());
    // The empty key shows that the section still has its chosen pipe.
    EXPECT_EQ(Edge(0).GetLineDevices()[0].key, CString());
}

// The lens measured by sampling: its area by the chords across it, its perimeter by the
// arcs of each circle inside the other disc.
Lens NumericLens(double r1, double r2, double d) {
    constexpr int kSteps = 200000;
    // The first circle is centred at the origin and the second at (d, 0), so this is their common
    // range on x. Radii 1 and 0.5 at 1.2 apart give 0.7 to 1.
    const double from = std::max(-r1, d - r2);
    const double to = std::min(r1, d + r2);
    Lens lens;
    if (to <= from) return lens;
    const double dx = (to - from) / kSteps;
    for (int step = 0; step < kSteps; ++step) {
        const double x = from + (step + 0.5) * dx;
        // Both circles are symmetric about the x axis, so the shared chord is twice the smaller
        // half-height. Rounding can push the difference just below zero at a rim, and the clamp
        // keeps the square root from giving a NaN.
        const double h1 = std::sqrt(std::max(0.0, r1 * r1 - x * x));
        const double h2 = std::sqrt(std::max(0.0, r2 * r2 - (x - d) * (x - d)));
        lens.area += 2 * std::min(h1, h2) * dx;
    }
    const double dt = 2 * std::numbers::pi / kSteps;
    for (int step = 0; step < kSteps; ++step) {
        const double t = (step + 0.5) * dt;
        // An arc of either circle bounds the lens where it runs inside the other disc. For a disc
        // lying wholly within the other, the smaller circle counts in full and the larger adds
        // nothing.
        if (std::hypot(r1 * std::cos(t) - d, r1 * std::sin(t)) < r2) lens.perimeter += r1 * dt;
        if (std::hypot(d + r2 * std::cos(t), r2 * std::sin(t)) < r1) lens.perimeter += r2 * dt;
    }
    return lens;
}

TEST(CylinderOverlap, TheClosedFormulaAgreesWithSampling) {
    struct Case {
        double r1, r2, d, h;
    };
    // The first two pairs cross each other. In the other three the smaller disc lies wholly
    // inside, for example 0.0795 + 0.1 < 0.265, so the lens is that whole disc.
    for (const Case& c : std::vector<Case>{{1, 1, 0.5, 3},
                                           {1, 0.5, 1.2, 2},
                                           {0.265, 0.0795, 0.1, 10},
                                           {2, 0.5, 1, 1},
                                           {0.5, 0.4, 0.05, 4}}) {
        SCOPED_TRACE(::testing::Message() << c.r1 << " " << c.r2 << " " << c.d);
        const Lens sampled = NumericLens(c.r1, c.r2, c.d);
        const Lens lens = DiscsLens(c.r1, c.r2, c.d);
        EXPECT_NEAR(lens.area, sampled.area, 1e-4 * sampled.area);
        EXPECT_NEAR(lens.perimeter, sampled.perimeter, 1e-3 * sampled.perimeter);
        // The expected surface is two lens-shaped end faces plus the lens perimeter times the
        // common length. Radii 2 and 0.5 at 1 apart over a length of 1 give 2 × 0.785 + 3.142,
        // about 4.71.
        EXPECT_NEAR(ParallelCylindersOverlapArea(c.r1, c.r2, c.d, c.h),
                    2 * sampled.area + sampled.perimeter * c.h,
                    1e-3 * (2 * sampled.area + sampled.perimeter * c.h));
    }
}

TEST(CylinderOverlap, TouchingDisjointFlatAndThinCylindersShareNothing) {
    struct Case {
        const char* what;
        double r1, r2, d, h;
    };
    // Each case must give exactly zero. With a common length of 0 the two end faces alone would
    // still add up to a positive area, so a length that is not positive needs its own check.
    for (const Case& c : std::vector<Case>{{"tangent", 1, 0.5, 1.5, 3},
                                           {"disjoint", 1, 0.5, 2, 3},
                                           {"radius 0", 0, 0.5, 0.1, 3},
                                           {"negative radius", 1, -0.5, 0.1, 3},
                                           {"no common stretch", 1, 0.5, 0.1, 0},
                                           {"apart along the axis", 1, 0.5, 0.1, -2}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ParallelCylindersOverlapArea(c.r1, c.r2, c.d, c.h), 0);
    }
    // Being 0.0001 short of tangent must already count as an overlap; the narrow lens has a
    // perimeter of about 0.033.
    EXPECT_GT(ParallelCylindersOverlapArea(1, 0.5, 1.4999, 1), 1e-6);
}

}  // namespace
