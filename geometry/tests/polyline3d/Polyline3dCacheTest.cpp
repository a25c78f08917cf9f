// The 3D polyline's vertex cache never outlives an edit.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/SegmentLine3d.h"

namespace kest::geometry {
namespace {

// Straight, with a middle vertex at 40 that adds nothing to the shape. This gives OptimizeBasePoly
// a plan on which the test can require it to succeed.
const CSegmentLine2d kPlan({{0, 0}, {40, 0}, {100, 0}});
const CSegmentLine2d kOther({{0, 0}, {0, 30}, {0, 100}});
const CTol kTol;

// The cached vertex list against the one a copy (whose cache is empty) computes.
void ExpectFreshCache(const CPolyline3d& line) {
    std::vector<CPolyline3d::Vertex> cached, fresh;
    // The success flags are compared too, so an edit that leaves nothing to list is still checked:
    // the edited line and its copy must agree on failure as well as on content.
    const bool cachedOk = line.GetPoints(cached);
    const bool freshOk = CPolyline3d(line).GetPoints(fresh);
    ASSERT_EQ(cachedOk, freshOk);
    ASSERT_EQ(cached.size(), fresh.size());
    for (std::size_t i = 0; i < cached.size(); ++i) {
        // The first member of a vertex is compared exactly and the second within tolerance.
        EXPECT_EQ(cached[i].first, fresh[i].first);
        EXPECT_TRUE(cached[i].second.isEqualTo(fresh[i].second, kTol));
    }
}

TEST(Polyline3dCache, EveryEditEmptiesTheCache) {
    // Each entry pairs a trace name with an edit that returns whether it succeeded. Edits without
    // a result of their own return true by hand. A new editing method needs an entry here to be
    // covered.
    const std::vector<std::pair<const char*, std::function<bool(CPolyline3d&)>>> edits = {
        {"SetPoly",
         [](CPolyline3d& l) {
             return l.SetPoly(CSegmentLine2d({{0, 0}, {0, 100}}), kTol);
         }},
        {"SetMarks",
         [](CPolyline3d& l) {
             return l.Set(kOther, {{0, 1}, {50, 2}}, kTol);
         }},
        {"SetPoints3d",
         [](CPolyline3d& l) {
             return l.Set(kOther, {{0, 10, 1}, {0, 60, 2}}, kTol);
         }},
        {"SetPoints",
         [](CPolyline3d& l) {
             return l.SetPoints({{0, 3}, {90, 4}}, kTol);
         }},
        {"ClosestPoints",
         [](CPolyline3d& l) {
             // The 3D line runs at x = 1 beside kOther at x = 0, so its points lie next to the new
             // plan and not on it.
             return l.SetMarkByClosestPoint(kOther, CSegmentLine3d({{1, 10, 1}, {1, 90, 2}}), kTol);
         }},
        {"ClearPoints",
         [](CPolyline3d& l) {
             l.ClearPoints();
             return true;
         }},
        {"Clear",
         [](CPolyline3d& l) {
             l.Clear();
             return true;
         }},
        {"AppendMark",
         [](CPolyline3d& l) {
             l.Append(DistMark(20, 9));
             return true;
         }},
        {"AppendMarks",
         [](CPolyline3d& l) {
             l.Append({DistMark(20, 9)});
             return true;
         }},
        {"AppendPoint", [](CPolyline3d& l) { return l.Append(CPoint3d(20, 0, 9)); }},
        {"AppendLine",
         [](CPolyline3d& l) {
             CPolyline3d other(kPlan);
             other.Append({DistMark(100, 20), DistMark(60, 40)});
             return l.Append(kPlan, other, false);
         }},
        {"InsertVertexAt", [](CPolyline3d& l) { return l.InsertVertexAt(1, DistMark(20, 0)); }},
        {"SetPointAt", [](CPolyline3d& l) { return l.SetPointAt(1, DistMark(20, 0)); }},
        {"RemoveVertexAt", [](CPolyline3d& l) { return l.RemoveVertexAt(1); }},
        {"InsertDistMarkAtDM",
         [](CPolyline3d& l) { return l.InsertDistMarkAtDM(DistMark(40, 13.5), DistMark(40, 0)); }},
        {"Reverse", [](CPolyline3d& l) { return l.Reverse(); }},
        {"OptimizeBasePoly", [](CPolyline3d& l) { return l.OptimizeBasePoly(); }},
        {"RemoveIfLinearVertex",
         [](CPolyline3d& l) { return l.RemoveIfLinearVertex(CPoint3d(80, 0, 18), kTol); }},
        {"Simplify", [](CPolyline3d& l) { return l.Simplify(kTol); }},
        {"SimplifyWithBasePoint", [](CPolyline3d& l) { return l.SimplifyWithBasePoint({}, kTol); }},
        {"SimplifyWithBaseDists", [](CPolyline3d& l) { return l.SimplifyWithBaseDists({}, kTol); }},
        {"SimplifyEx", [](CPolyline3d& l) { return l.SimplifyEx(1.0, CPolyline3d::kPlain, kTol); }},
        {"SimplifyWithBaseDist",
         [](CPolyline3d& l) { return l.SimplifyWithBaseDist({}, 1.0, kTol); }},
        {"Optimize", [](CPolyline3d& l) { return l.Optimize({}, kTol); }},
        {"RemoveDuplicate",
         [](CPolyline3d& l) {
             // The inserted mark repeats the one at 10, giving RemoveDuplicate something to
             // remove. The insertion is itself an edit, so the cache is built again before the
             // call under test; otherwise that call would start with no cache to empty.
             l.InsertVertexAt(1, DistMark(10, 10));
             return l.CreateCache() && l.RemoveDuplicate(kTol);
         }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        CPolyline3d line(kPlan);
        // Several edits depend on these numbers. From 70 to 100 the height rises 0.1 per unit, so
        // the mark at 80 is linear and RemoveIfLinearVertex can take it. Halfway between 10 and 70
        // the height is (10 + 17) / 2 = 13.5, the value InsertDistMarkAtDM is given at 40.
        line.Append({DistMark(10, 10), DistMark(70, 17), DistMark(80, 18), DistMark(100, 20)});
        // The cache must be full before the edit, or a stale one could not show up afterwards.
        ASSERT_TRUE(line.CreateCache());
        // An edit that was refused would leave the old cache valid and prove nothing, so success
        // is required. Each edit gets a new line, which keeps the entries independent of their
        // order.
        ASSERT_TRUE(edit(line));
        ExpectFreshCache(line);
    }
}

TEST(Polyline3dCache, CreateCacheComputesAfresh) {
    CPolyline3d line(kPlan);
    line.Append({DistMark(0, 10), DistMark(100, 20)});
    ASSERT_TRUE(line.CreateCache());
    // The second call meets a cache that is already full. If it added to the old list instead of
    // replacing it, the size check against the copy would fail.
    ASSERT_TRUE(line.CreateCache());
    ExpectFreshCache(line);
    line.ClearPoints();
    // Without marks there is nothing to compute, and the call reports that by returning false.
    EXPECT_FALSE(line.CreateCache());
}

}  // namespace
}  // namespace kest::geometry
