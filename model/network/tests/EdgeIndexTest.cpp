// The edge (and the vertex) found by a point through the graph's indices is the one a scan of
// every edge (vertex) in order finds, on seeded routes with overlapping, repeated, very long and
// zero-length segments.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <span>
#include <vector>

#include "model/network/graph/EdgeGrid.h"
#include "model/network/tests/TestNetwork.h"

namespace wl {
namespace {

using kest::geometry::CPoint2d;
using test::SegmentEnds;
using test::TestNetwork;

std::size_t ScanForEdge(TestNetwork& net, const CPoint2d& point) {
    for (std::size_t edge = 0; edge < net->GetEdgeMap().size(); ++edge)
        if (net->GetEdge(edge)->IsPointInEdge(point)) return edge;
    return CTraceGraph::kNone;
}

struct RouteCase {
    std::uint32_t seed;
    std::size_t segments;
    // Ends fall on a lattice of this step in a square of `lattice` steps: small squares
    // repeat and overlap segments often.
    double step;
    int lattice;
    CPoint2d origin;
    // One segment in this many spans the whole square, listed apart from the cells.
    std::size_t longEvery;
};

const RouteCase kCases[] = {
    {1, 40, 10.0, 4, {0, 0}, 7},
    {2, 300, 10.0, 12, {0, 0}, 50},
    {3, 2000, 1.0, 60, {0, 0}, 0},
    {4, 500, 0.001, 20, {0, 0}, 0},
    {5, 800, 25.0, 30, {6.4e6, 5.1e6}, 90},
    {6, 100, 1000.0, 3, {-1e5, 2e5}, 3},
    {7, 1500, 2.5, 200, {0, 0}, 200},
    {8, 60, 10.0, 2, {0, 0}, 0},
};

std::vector<SegmentEnds> SeededRoute(const RouteCase& c, std::mt19937& random) {
    std::uniform_int_distribution<int> at(0, c.lattice);
    const auto point = [&] {
        return CPoint2d(c.origin.x + c.step * at(random), c.origin.y + c.step * at(random));
    };
    const double side = c.step * c.lattice;
    std::vector<SegmentEnds> route;
    for (std::size_t i = 0; i < c.segments; ++i) {
        if (c.longEvery > 0 && i % c.longEvery == 0)
            route.push_back({c.origin, {c.origin.x + side, c.origin.y + side}});
        else if (i % 11 == 5)
            route.push_back(route[random() % route.size()]);  // a repeat, or reversed below
        else if (i % 13 == 6)
            route.push_back({route[random() % route.size()].end, route.back().start});
        else if (i % 17 == 8) {
            const CPoint2d p = point();
            route.push_back({p, p});
        } else
            route.push_back({point(), point()});
    }
    return route;
}

// Points on, beside and far from the segments: ends, fractions along, and steps aside at
// about the tolerance of a point on a segment.
std::vector<CPoint2d> Probes(const RouteCase& c, const std::vector<SegmentEnds>& route,
                             std::mt19937& random) {
    std::uniform_real_distribution<double> along(0.0, 1.0);
    std::vector<CPoint2d> probes;
    for (const SegmentEnds& s : route) {
        const double dx = s.end.x - s.start.x, dy = s.end.y - s.start.y;
        const double length = std::hypot(dx, dy);
        probes.push_back(s.start);
        probes.push_back(s.end);
        const double t = along(random);
        const CPoint2d on(s.start.x + dx * t, s.start.y + dy * t);
        probes.push_back(on);
        if (length == 0.0) continue;
        for (const double aside : {1e-3, 0.1, 0.7, 0.72}) {
            const double offset = aside * std::sqrt(length * 1e-6);
            probes.emplace_back(on.x - dy / length * offset, on.y + dx / length * offset);
        }
        probes.emplace_back(s.end.x + dx / length * 4e-7, s.end.y + dy / length * 4e-7);
        probes.emplace_back(s.end.x + dx / length * 6e-7, s.end.y + dy / length * 6e-7);
    }
    std::uniform_real_distribution<double> anywhere(-c.step, c.step * (c.lattice + 1));
    for (int i = 0; i < 200; ++i)
        probes.emplace_back(c.origin.x + anywhere(random), c.origin.y + anywhere(random));
    return probes;
}

TEST(EdgeIndex, FindsTheEdgeAScanOfEveryEdgeFinds) {
    for (const RouteCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed);
        std::mt19937 random(c.seed);
        const std::vector<SegmentEnds> route = SeededRoute(c, random);
        TestNetwork net(route);
        std::size_t found = 0;
        for (const CPoint2d& probe : Probes(c, route, random)) {
            const std::size_t scanned = ScanForEdge(net, probe);
            ASSERT_EQ(net->FindEdge(probe), scanned) << probe.x << ", " << probe.y;
            found += scanned != CTraceGraph::kNone;
        }
        EXPECT_GT(found, route.size());  // the probes hit segments, not only empty space
    }
}

// A batch of the first 0, 1, 5 and all probes answers each probe as the scan does, into a
// list that held other answers before.
template <class Batch, class Scan>
void ExpectBatchAnswersAsScan(const std::vector<CPoint2d>& probes, Batch batch, Scan scan) {
    for (const std::size_t count :
         {std::size_t{0}, std::size_t{1}, std::size_t{5}, probes.size()}) {
        const std::span<const CPoint2d> points = std::span(probes).first(count);
        std::vector<std::size_t> found(3, 7);
        batch(points, found);
        ASSERT_EQ(found.size(), count);
        for (std::size_t at = 0; at < count; ++at)
            ASSERT_EQ(found[at], scan(points[at])) << points[at].x << ", " << points[at].y;
    }
}

// Many points looked up together answer each as its own look-up, for runs shorter and longer
// than the look-ups read ahead, and whatever the list held before.
TEST(EdgeIndex, FindEdgesAnswersEachPointAsAScanOfEveryEdge) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    for (const RouteCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed);
        std::mt19937 random(c.seed);
        const std::vector<SegmentEnds> route = SeededRoute(c, random);
        TestNetwork net(route);
        std::vector<CPoint2d> probes = Probes(c, route, random);
        probes.insert(probes.begin() + static_cast<std::ptrdiff_t>(probes.size() / 2),
                      {CPoint2d(kNaN, 0), CPoint2d(0, std::numeric_limits<double>::infinity())});
        ExpectBatchAnswersAsScan(
            probes,
            [&](std::span<const CPoint2d> points, std::vector<std::size_t>& found) {
                net->FindEdges(points, found);
            },
            [&](const CPoint2d& point) { return ScanForEdge(net, point); });
    }
}

std::size_t ScanForVertex(TestNetwork& net, const CPoint2d& point) {
    for (std::size_t vertex = 0; vertex < net->GetVertexMap().size(); ++vertex)
        if (net->GetVertex(vertex)->GetPos().distanceTo0(point) < 1e-6) return vertex;
    return CTraceGraph::kNone;
}

// The vertices of many points found together are those a scan of every vertex finds: at the
// segments' ends, beside them, just past them, far, and not finite.
TEST(EdgeIndex, FindVerticesAnswersEachPointAsAScanOfEveryVertex) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    for (const RouteCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed);
        std::mt19937 random(c.seed);
        const std::vector<SegmentEnds> route = SeededRoute(c, random);
        TestNetwork net(route);
        std::vector<CPoint2d> probes = Probes(c, route, random);
        for (const SegmentEnds& s : route)
            for (const double aside : {0.0009, 0.0011})
                probes.emplace_back(s.start.x + aside, s.start.y - aside / 2);
        probes.insert(probes.begin() + static_cast<std::ptrdiff_t>(probes.size() / 2),
                      {CPoint2d(kNaN, 0), CPoint2d(0, -std::numeric_limits<double>::infinity())});
        std::size_t atVertex = 0;
        ExpectBatchAnswersAsScan(
            probes,
            [&](std::span<const CPoint2d> points, std::vector<std::size_t>& found) {
                net->FindVertices(points, found);
            },
            [&](const CPoint2d& point) {
                const std::size_t scanned = ScanForVertex(net, point);
                atVertex += scanned != CTraceGraph::kNone;
                return scanned;
            });
        EXPECT_GT(atVertex, route.size());  // the probes hit vertices, not only empty space
    }
}

// What ShortEnds reads: each edge once, ascending, none whose widened box holds the probe left
// out, after every edge added while the grid is young and resized often, and at the end.
TEST(EdgeIndex, NearListsEveryEdgeWhoseWidenedBoxHoldsThePointOnceInAscendingOrder) {
    constexpr double kReach = 0.05;
    for (const RouteCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed);
        std::mt19937 random(c.seed);
        const std::vector<SegmentEnds> route = SeededRoute(c, random);
        const std::vector<CPoint2d> probes = Probes(c, route, random);
        std::vector<CHeatMainSegment> segments;
        segments.reserve(route.size());
        CEdgeGrid grid;
        std::vector<std::size_t> near;
        for (const SegmentEnds& s : route) {
            grid.Add(segments.emplace_back(HeatingMainType::kChannelless, s.start, s.end), kReach);
            const bool young = segments.size() <= 64;
            if (!young && segments.size() < route.size()) continue;
            // While young, the probes about the edges added so far and the next few.
            const std::size_t probed =
                young ? std::min(probes.size(), 12 * segments.size()) : probes.size();
            for (const CPoint2d& probe : std::span(probes).first(probed)) {
                grid.Near(probe, near);
                ASSERT_TRUE(std::adjacent_find(near.begin(), near.end(), std::greater_equal<>()) ==
                            near.end());
                for (std::size_t edge = 0; edge < segments.size(); ++edge) {
                    const SegmentEnds& e = route[edge];
                    const bool holds = std::min(e.start.x, e.end.x) - kReach <= probe.x &&
                                       probe.x <= std::max(e.start.x, e.end.x) + kReach &&
                                       std::min(e.start.y, e.end.y) - kReach <= probe.y &&
                                       probe.y <= std::max(e.start.y, e.end.y) + kReach;
                    if (!holds) continue;
                    ASSERT_TRUE(std::binary_search(near.begin(), near.end(), edge))
                        << edge << " of " << segments.size() << " at " << probe.x << ", "
                        << probe.y;
                }
            }
        }
    }
}

TEST(EdgeIndex, AnEdgeAddedAfterASearchIsFound) {
    TestNetwork net({{{0, 0}, {10, 0}}});
    EXPECT_EQ(net->FindEdge({20, 5}), CTraceGraph::kNone);
    std::vector<CHeatMainSegment> more;
    more.reserve(3);
    more.emplace_back(HeatingMainType::kChannelless, CPoint2d(10, 0), CPoint2d(20, 10));
    more.emplace_back(HeatingMainType::kChannelless, CPoint2d(20, 10), CPoint2d(0, 0));
    more.emplace_back(HeatingMainType::kChannelless, CPoint2d(5, 0), CPoint2d(5, 1e7));
    for (CHeatMainSegment& segment : more) {
        net->InsertEdge(segment);
        EXPECT_EQ(net->FindEdge({15, 5}), 1u);
    }
    EXPECT_EQ(net->FindEdge({10, 5}), 2u);
    EXPECT_EQ(net->FindEdge({5, 0}), 0u);
    EXPECT_EQ(net->FindEdge({5, 5e6}), 3u);
}

TEST(EdgeIndex, PointsAndSegmentsThatAreNotFiniteMatchNothing) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    TestNetwork net({{{0, 0}, {kInf, 0}}, {{kNaN, 0}, {10, 0}}, {{0, 0}, {10, 0}}});
    EXPECT_EQ(net->FindEdge({5, 0}), 2u);
    for (const CPoint2d& probe : {CPoint2d(kInf, 0), CPoint2d(kNaN, kNaN), CPoint2d(0, -kInf)})
        EXPECT_EQ(net->FindEdge(probe), ScanForEdge(net, probe));
}

}  // namespace
}  // namespace wl
