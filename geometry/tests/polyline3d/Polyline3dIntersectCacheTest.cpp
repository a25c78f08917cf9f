// The vertex cache after the intersection operations: emptied or refilled, never stale.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"

namespace kest::geometry {
namespace {

// Checks that a 3D polyline never reports vertices from before an edit. Each case fills the cache,
// runs one operation and compares the vertex list with that of a copy, which has to compute its
// own. The comparison accepts both an emptied and a refilled cache, since only the reported
// vertices count.
const CSegmentLine2d kPlan({{0, 0}, {40, 0}, {100, 0}});
const CTol kTol;

// The cached vertex list against the one a copy (whose cache is empty) computes.
void ExpectFreshCache(const CPolyline3d& line) {
    std::vector<CPolyline3d::Vertex> cached, fresh;
    // A failed ASSERT leaves only this helper, not the calling test, but it keeps the loop from
    // indexing past the shorter list.
    ASSERT_EQ(line.GetPoints(cached), CPolyline3d(line).GetPoints(fresh));
    ASSERT_EQ(cached.size(), fresh.size());
    for (std::size_t i = 0; i < cached.size(); ++i) {
        EXPECT_EQ(cached[i].first, fresh[i].first);
        EXPECT_TRUE(cached[i].second.isEqualTo(fresh[i].second, kTol));
    }
}

// Falls from 20 to 0, so it crosses the rising profiles of both tests between their marks.
CPolyline3d Falling() {
    CPolyline3d line(kPlan);
    line.Append({DistMark(0, 20), DistMark(100, 0)});
    return line;
}

TEST(Polyline3dIntersectCache, EveryEditLeavesAFreshCache) {
    using Edit = std::function<bool(CPolyline3d&, CPolyline3d&)>;
    // Shared by the lambdas through a reference, so it has to outlive the table of edits.
    std::vector<CPoint3d> points;
    const std::vector<std::pair<const char*, Edit>> edits = {
        {"InsertVertexOnLine",
         [](CPolyline3d& l, CPolyline3d&) {
             return l.InsertVertexOnLine({20, 0, 12}, kTol);
         }},
        {"InsertVertexOnLineOffProfile",
         [](CPolyline3d& l, CPolyline3d&) {
             return l.InsertVertexOnLine({20, 0, 50}, kTol);
         }},
        {"UpdateByIntersection",
         [&](CPolyline3d& l, CPolyline3d& o) {
             return l.UpdateByIntersection(o, points, &kPlan, kTol);
         }},
        {"UpdateByIntersectionThisOnly",
         [&](CPolyline3d& l, CPolyline3d& o) {
             return l.UpdateByIntersectionThisOnly(o, points, &kPlan, kTol);
         }},
        {"AppAdditionalVertexes",
         [](CPolyline3d& l, CPolyline3d&) {
             return l.AppAdditionalVertexes({{70, 0, 0}});
         }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        CPolyline3d line(kPlan);
        line.Append({DistMark(10, 10), DistMark(70, 17), DistMark(100, 20)});
        CPolyline3d other = Falling();
        // Without a filled cache before the edit there would be nothing to go stale, and the case
        // would prove nothing.
        ASSERT_TRUE(line.CreateCache());
        ASSERT_TRUE(other.CreateCache());
        ASSERT_TRUE(edit(line, other));
        ExpectFreshCache(line);
        // The second polyline is checked too, because UpdateByIntersection adds marks to both.
        ExpectFreshCache(other);
    }
}

TEST(Polyline3dIntersectCache, AnEditAfterAQueryEmptiesTheCache) {
    CPolyline3d line(kPlan);
    line.Append({DistMark(0, 0), DistMark(100, 20)});
    const CPolyline3d other = Falling();
    std::vector<CPoint3d> points;
    // The query is const but may leave computed vertices behind, which the following Append has to
    // drop.
    ASSERT_TRUE(line.IntersectWith(other, points));
    // A stale cache would still show the vertices before the edit.
    line.Append(DistMark(100, 40));
    ExpectFreshCache(line);
    ExpectFreshCache(other);
}

}  // namespace
}  // namespace kest::geometry
