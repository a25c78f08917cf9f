// The running lengths and segment boxes behind the plan lines' queries: after every kind of
// edit a line answers as one freshly built from its vertices, copies answer alike, and the
// queries by point find the same segment as a walk from the start.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "geometry/core/Matrix2d.h"
#include "geometry/curves/Line2d.h"
#include "geometry/curves/LineHelpers.h"
#include "geometry/polyline2d/FastPolyline.h"
#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/SegmentLine3d.h"
#include "geometry/tests/polyline2d/FastPolylineCases.h"

namespace kest::geometry {
namespace {

using test::VertexList;

const CTol kTol;

template <class Line>
Line freshCopy(const ILineServices& line) {
    // Rebuilding from the vertex list leaves behind whatever tables the source line had built, so
    // the result has to work out its own.
    return test::lineOf<Line>(test::vertexListOf(line));
}

// Every query by distance, parameter and point, with the probes taken from `probe`: each
// answer as whether it was given and the numbers given.
std::vector<double> answers(const ILineServices& line, const ILineServices& probe) {
    std::vector<double> out;
    // An answer that was not given is stored as zeros. What a failed query left in its output then
    // cannot cause a mismatch, and the records stay aligned.
    const auto record = [&out](bool given, std::initializer_list<double> values) {
        out.push_back(given ? 1.0 : 0.0);
        for (const double v : values) out.push_back(given ? v : 0.0);
    };
    const double length = probe.GetLength();
    out.push_back(line.GetLength());
    // The first two lie a hair outside the ends and the next two a full unit outside, so the
    // treatment of both margins is compared as well.
    std::vector<double> distances = {-1e-12, length + 1e-12, length + 1.0, -1.0};
    for (int k = 0; k <= 8; ++k) distances.push_back(length * k / 8.0);
    std::vector<CPoint2d> points;
    for (const double d : distances) {
        CPoint2d point;
        double param = 0.0;
        const bool onLine = line.GetPointAtDist(d, point);
        record(onLine, {point.x, point.y});
        record(line.GetParamAtDist(d, param), {param});
        CPoint2d probed;
        // Points are taken from `probe` and not from `line`. A line with a stale table would
        // otherwise choose its own questions and could agree with itself.
        if (probe.GetPointAtDist(d, probed)) points.push_back(probed);
    }
    for (unsigned i = 0; i < probe.GetVertexCount(); ++i) {
        CPoint2d vertex;
        probe.GetPointAt(i, vertex);
        points.push_back(vertex);
    }
    for (const CPoint2d& p : points) {
        double dist = 0.0;
        double param = 0.0;
        CVector2d deriv;
        record(line.GetDistAtPoint(p, dist, kTol), {dist});
        record(line.GetParamAtPoint(p, param, kTol), {param});
        record(line.GetFirstDeriv(p, deriv, kTol), {deriv.x, deriv.y});
    }
    // The parameter of the last vertex, one less than the vertex count. Half a unit beyond it is
    // asked too, so a refusal has to match as well as a value.
    const double end = static_cast<double>(probe.GetVertexCount()) - 1.0;
    for (const double param : {0.0, 0.5, 1.25, end - 0.5, end, end + 0.5}) {
        double dist = 0.0;
        CPoint2d point;
        record(line.GetDistAtParam(param, dist), {dist});
        record(line.GetPointAtParam(param, point), {point.x, point.y});
    }
    std::vector<double> distancesOfVertices;
    out.push_back(line.GetDistances(distancesOfVertices) ? 1.0 : 0.0);
    // Appended whole, so a list of the wrong length also makes the answers differ.
    out.insert(out.end(), distancesOfVertices.begin(), distancesOfVertices.end());
    return out;
}

// Queries every table into being, so that an edit has something to make stale.
void primeTables(const ILineServices& line) { answers(line, line); }

// One edit to try on a line. The name labels a failure, and `apply` takes the interface so that
// the same list serves three line classes.
struct Edit {
    std::string name;
    std::function<void(ILineServices&)> apply;
};

// The edits of the line interface, each with its recalculation.
std::vector<Edit> interfaceEdits() {
    // Captured by value below, because the edits outlive this function.
    const CLine2d mirror(CPoint2d(0, 3), CVector2d(1, 0.5));
    return {
        {"AddVertex", [](ILineServices& l) { l.AddVertex(CPoint2d(40, 25), 0.0, true); }},
        {"SetPointAt", [](ILineServices& l) { l.SetPointAt(1, CPoint2d(4, 9), true); }},
        {"SetPointAtEnd", [](ILineServices& l) { l.SetPointAt(3, CPoint2d(30, 30), true); }},
        {"RemoveFirst", [](ILineServices& l) { l.RemoveVertexAt(0); }},
        {"RemoveMiddle", [](ILineServices& l) { l.RemoveVertexAt(2); }},
        {"Reverse", [](ILineServices& l) { l.Reverse(); }},
        {"SetPoints",
         [](ILineServices& l) {
             // Replaces five vertices with three, so a table left from before would have too many
             // entries.
             l.SetPoints({{1, 1}, {2, 5}, {9, 5}});
         }},
        {"ClearAndRebuild",
         [](ILineServices& l) {
             l.Clear();
             // Added without recalculation; the vertex after it asks for one covering both.
             l.AddVertex(CPoint2d(-3, -3), 0.0, false);
             l.AddVertex(CPoint2d(8, -1), 0.0, true);
         }},
        {"TranslateBy", [](ILineServices& l) { l.DoTranslateBy(CVector2d(5, -2)); }},
        {"RotateBy", [](ILineServices& l) { l.DoRotateBy(0.7, CPoint2d(1, 2)); }},
        {"ScaleBy", [](ILineServices& l) { l.DoScaleBy(2.5, CPoint2d(1, 2)); }},
        {"Mirror", [mirror](ILineServices& l) { l.DoMirror(mirror); }},
        {"TransformBy",
         [](ILineServices& l) { l.DoTransformBy(CMatrix2d::rotation(-0.4, CPoint2d(3, 1))); }},
    };
}

// Five vertices, two of them with bulges of opposite sign. The edits address indices 0 to 3, so a
// shorter start would put some of them out of range.
const VertexList kStart = {
    {{0, 0}, 0.0}, {{10, 0}, 0.4}, {{10, 10}, 0.0}, {{20, 12}, -0.3}, {{26, 4}, 0.0}};

template <class Line>
void expectEditsLeaveNoStaleTable(const std::vector<Edit>& edits) {
    for (const Edit& edit : edits) {
        // A new line for each edit keeps one edit from hiding or causing the failure of another.
        Line line = test::lineOf<Line>(kStart);
        primeTables(line);
        edit.apply(line);
        const Line fresh = freshCopy<Line>(line);
        // Both lines are asked at places taken from the fresh one and compared without tolerance:
        // the edited line has to reach the very same doubles, not just close ones.
        EXPECT_EQ(answers(line, fresh), answers(fresh, fresh)) << edit.name;
    }
}

TEST(LineTables, SegmentLineEditsLeaveNoStaleTable) {
    std::vector<Edit> edits = interfaceEdits();
    const CLine2d mirror(CPoint2d(0, 3), CVector2d(1, 0.5));
    // Wraps an edit of the concrete class as one of the interface. The cast is unchecked and holds
    // because this list is run on CSegmentLine2d alone. The lambdas handed in must capture
    // nothing, or they would not convert to a function pointer.
    const auto segments = [](void (*apply)(CSegmentLine2d&)) {
        return [apply](ILineServices& l) { apply(static_cast<CSegmentLine2d&>(l)); };
    };
    const std::vector<Edit> own = {
        {"AppendPoint", segments([](CSegmentLine2d& l) { l.Append(CPoint2d(30, 0)); })},
        {"AppendPoints", segments([](CSegmentLine2d& l) {
             l.Append(std::vector<CPoint2d>{{30, 0}, {31, 9}});
         })},
        {"AppendLine", segments([](CSegmentLine2d& l) {
             l.Append(CSegmentLine2d({{26, 4}, {0, 0}}));
         })},
        {"InsertVertexAt",
         segments([](CSegmentLine2d& l) { l.InsertVertexAt(1, CPoint2d(5, -5)); })},
        {"RemoveDuplicate", segments([](CSegmentLine2d& l) {
             // Repeats the vertex (10, 0) at index 1, which gives RemoveDuplicate something to
             // remove.
             l.InsertVertexAt(2, CPoint2d(10, 0));
             // The insertion has itself made the tables stale. Without building them again, the
             // removal would run on a line with no current table and the check would show nothing
             // about it.
             primeTables(l);
             l.RemoveDuplicate(kTol);
         })},
        {"Simplify", segments([](CSegmentLine2d& l) { l.Simplify(0.5, kTol); })},
        {"RemoveLinearVertexes", segments([](CSegmentLine2d& l) {
             // Goes in between (0, 0) and (10, 0), so the line runs out to x = 20 and back along
             // the same axis, leaving vertices in one straight row to remove.
             l.InsertVertexAt(1, CPoint2d(20, 0));
             primeTables(l);
             l.RemoveLinearVertexes(kTol);
         })},
        {"CloseLine", segments([](CSegmentLine2d& l) { l.CloseLine(); })},
        {"Assign", segments([](CSegmentLine2d& l) {
             // Assignment brings in other vertices, so tables built for the old ones must not
             // outlive it.
             l = CSegmentLine2d({{3, 3}, {3, 8}});
         })},
        {"SetSize", segments([](CSegmentLine2d& l) {
             l.SetSize(4);
             l.Append(CPoint2d(1, 1));
             l.Append(CPoint2d(2, 7));
         })},
        {"TranslateByOwn", segments([](CSegmentLine2d& l) { l.TranslateBy(CVector2d(-4, 6)); })},
        {"ScaleByOwn", segments([](CSegmentLine2d& l) { l.ScaleBy(0.5, CPoint2d(3, 3)); })},
    };
    // The shared edits run first, followed by those that need the concrete class.
    edits.insert(edits.end(), own.begin(), own.end());
    expectEditsLeaveNoStaleTable<CSegmentLine2d>(edits);
}

TEST(LineTables, PolylineEditsLeaveNoStaleTable) {
    std::vector<Edit> edits = interfaceEdits();
    // Does for CPolyline what the wrapper in the previous test does for segment lines, under the
    // same condition: the list is run on that class alone.
    const auto polyline = [](void (*apply)(CPolyline&)) {
        return [apply](ILineServices& l) { apply(static_cast<CPolyline&>(l)); };
    };
    const std::vector<Edit> own = {
        {"InsertVertexAt",
         polyline([](CPolyline& l) { l.InsertVertexAt(1, CPoint2d(5, -5), 0.2, true); })},
        {"Append", polyline([](CPolyline& l) { l.Append(test::lineOf<CPolyline>(kStart), true); })},
        {"RecalcAfterStaleEdit", polyline([](CPolyline& l) {
             // The vertex moves without recalculation and the tables are then queried in that
             // state. The later Recalc has to refresh whatever was built in between.
             l.SetPointAt(2, CPoint2d(12, 14), false);
             primeTables(l);
             l.Recalc();
         })},
        {"Assign", polyline([](CPolyline& l) {
             l = CPolyline({{3, 3}, {3, 8}});
         })},
    };
    edits.insert(edits.end(), own.begin(), own.end());
    expectEditsLeaveNoStaleTable<CPolyline>(edits);
}

TEST(LineTables, FastPolylineEditsLeaveNoStaleTable) {
    std::vector<Edit> edits = interfaceEdits();
    // Changes the bulge together with the point, so the segment's length differs for two reasons
    // at once.
    edits.push_back(
        {"SetVertexInfo", [](ILineServices& l) { l.SetVertexInfo(1, CPoint2d(9, 1), -0.6); }});
    edits.push_back({"Assign", [](ILineServices& l) {
                         static_cast<CFastPolyline&>(l) = CFastPolyline({{3, 3}, {3, 8}});
                     }});
    expectEditsLeaveNoStaleTable<CFastPolyline>(edits);
}

// The 3D line's queries by distance, parameter and point, probed from `probe`.
std::vector<double> answers3d(const CSegmentLine3d& line, const CSegmentLine3d& probe) {
    std::vector<double> out{line.GetLength()};
    const auto record = [&out](bool given, std::initializer_list<double> values) {
        out.push_back(given ? 1.0 : 0.0);
        for (const double v : values) out.push_back(given ? v : 0.0);
    };
    const double length = probe.GetLength();
    for (const double d : {-1.0, -1e-12, 0.0, length / 3, length / 2, length, length + 1e-12}) {
        CPoint3d point;
        double param = 0.0;
        double dist = 0.0;
        record(line.GetPointAtDist(d, point), {point.x, point.y, point.z});
        record(line.GetParamAtDist(d, param), {param});
        CPoint3d probed;
        // Only places the probing line can give are turned into points; distances outside its
        // range may yield none.
        if (probe.GetPointAtDist(d, probed)) {
            record(line.GetDistAtPoint(probed, dist, kTol), {dist});
        }
    }
    const double end = static_cast<double>(probe.GetVertexCount()) - 1.0;
    // Stops at the last vertex; unlike the 2D list, it asks for no parameter beyond it.
    for (const double param : {0.0, 0.5, 1.25, end - 0.5, end}) {
        double dist = 0.0;
        record(line.GetDistAtParam(param, dist), {dist});
    }
    return out;
}

TEST(LineTables, SegmentLine3dEditsLeaveNoStaleTable) {
    using Edit3d = std::pair<const char*, std::function<void(CSegmentLine3d&)>>;
    const std::vector<Edit3d> edits = {
        {"Append", [](CSegmentLine3d& l) { l.Append(CPoint3d(30, 0, 2)); }},
        {"AppendPoints",
         [](CSegmentLine3d& l) {
             l.Append(std::vector<CPoint3d>{{30, 0, 1}, {31, 9, 0}});
         }},
        {"AppendLine",
         [](CSegmentLine3d& l) {
             l.Append(CSegmentLine3d({{26, 4, 0}, {0, 0, 0}}));
         }},
        {"Clear",
         [](CSegmentLine3d& l) {
             l.Clear();
             l.Append(CPoint3d(1, 1, 1));
             l.Append(CPoint3d(4, 5, 1));
         }},
        {"SetPointAt", [](CSegmentLine3d& l) { l.SetPointAt(1, CPoint3d(9, 2, 5)); }},
        {"InsertVertexAt", [](CSegmentLine3d& l) { l.InsertVertexAt(1, CPoint3d(5, -5, 1)); }},
        {"RemoveVertexAt", [](CSegmentLine3d& l) { l.RemoveVertexAt(0); }},
        {"InsertPoint", [](CSegmentLine3d& l) { l.InsertPoint(CPoint3d(5, 0, 0.5)); }},
        {"Reverse", [](CSegmentLine3d& l) { l.Reverse(); }},
        {"RemoveDuplicate",
         [](CSegmentLine3d& l) {
             // Equal to the vertex at index 1, so the line holds a repeat when RemoveDuplicate
             // runs.
             l.InsertVertexAt(2, CPoint3d(10, 0, 1));
             // The answers are discarded. The call rebuilds the tables after the insertion, so the
             // step that follows has something to make stale.
             answers3d(l, l);
             l.RemoveDuplicate(kTol);
         }},
        {"Simplify",
         [](CSegmentLine3d& l) {
             // The midpoint of the first segment, from (0, 0, 0) to (10, 0, 1). It adds nothing to
             // the shape, which makes it a vertex for Simplify to drop.
             l.InsertVertexAt(1, CPoint3d(5, 0, 0.5));
             answers3d(l, l);
             l.Simplify(kTol);
         }},
        {"Assign",
         [](CSegmentLine3d& l) {
             l = CSegmentLine3d({{3, 3, 3}, {3, 8, 0}});
         }},
    };
    for (const auto& [name, apply] : edits) {
        CSegmentLine3d line({{0, 0, 0}, {10, 0, 1}, {10, 10, 1}, {20, 12, 4}});
        answers3d(line, line);
        apply(line);
        // Built from the points alone, after the edit, so it shares no table with the edited line.
        const CSegmentLine3d fresh(line.GetPoints());
        EXPECT_EQ(answers3d(line, fresh), answers3d(fresh, fresh)) << name;
    }
}

// A copy takes the built tables along; editing it leaves the original's answers as they were.
TEST(LineTables, CopiesAnswerAloneAfterEdits) {
    CSegmentLine2d original = test::lineOf<CSegmentLine2d>(kStart);
    primeTables(original);
    // Saved before the copy exists, as the measure for both the copy and the later state of the
    // original.
    const std::vector<double> before = answers(original, original);
    CSegmentLine2d copy(original);
    EXPECT_EQ(answers(copy, copy), before);
    // Moving the first vertex shifts the distance of each later one. If the two lines shared a
    // table, the original's answers would change with it.
    copy.SetPointAt(0, CPoint2d(-7, 1), true);
    EXPECT_EQ(answers(original, original), before);
    EXPECT_EQ(answers(copy, copy), answers(freshCopy<CSegmentLine2d>(copy), copy));

    CFastPolyline fast = test::lineOf<CFastPolyline>(kStart);
    primeTables(fast);
    // The moved-from line is not read again; the expected answers come from a line built anew from
    // kStart.
    CFastPolyline moved(std::move(fast));
    EXPECT_EQ(answers(moved, moved), answers(test::lineOf<CFastPolyline>(kStart), moved));
}

// A street trace that runs back over itself now and then, far from the origin.
std::vector<CPoint2d> foldingTrace(std::size_t count, unsigned seed) {
    // A fixed seed repeats the same trace from run to run. The standard fixes the engine's numbers
    // but not the distribution's, so another standard library may give another trace.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> turn(0, 9);
    // Near 6123456.5 neighbouring doubles are about 9.3e-10 apart, so the finest tolerance used
    // below, 1e-9, is hardly more than one rounding step there.
    std::vector<CPoint2d> points{{612345.25, 6123456.5}};
    CVector2d step(25.0, 0.0);
    for (std::size_t i = 1; i < count; ++i) {
        const int t = turn(random);
        // One draw in ten turns back and one in ten turns left; the other eight go straight on.
        // Steps of 25 from these start values are exact in a double, so a stretch run back over
        // lands exactly on the earlier one.
        if (t == 0) step = CVector2d(-step.x, -step.y);
        if (t == 1) step = CVector2d(-step.y, step.x);
        points.push_back(points.back() + step);
    }
    return points;
}

// Where the segments hold a point, and where a point lies just off one.
std::vector<CPoint2d> probesOf(const ILineServices& line, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> along(0.0, line.GetLength());
    // Up to 3e-9 in each coordinate falls on both sides of the 1e-9 tolerance, so near misses
    // occur as well as hits.
    std::uniform_real_distribution<double> off(-3e-9, 3e-9);
    std::vector<CPoint2d> probes;
    for (int k = 0; k < 400; ++k) {
        CPoint2d p;
        line.GetPointAtDist(along(random), p);
        probes.push_back(p);
        probes.emplace_back(p.x + off(random), p.y + off(random));
    }
    // Vertices are asked for directly because two segments meet there and the earlier one has to
    // win.
    for (unsigned i = 0; i < line.GetVertexCount(); i += 7) {
        CPoint2d p;
        line.GetPointAt(i, p);
        probes.push_back(p);
    }
    return probes;
}

// The line's distance at each probe against `walk(point, dist)`, a walk from the first segment:
// equal, or within `slack` where the walk's numbers come about otherwise.
template <class Walk>
void expectSameAsWalk(const ILineServices& line, double tolerance, Walk walk, double slack = 0.0) {
    CTol tol;
    tol.setEqualPoint(tolerance);
    // The seed is the same for each tolerance, so a line is tested at the same places and just the
    // tolerance changes.
    for (const CPoint2d& p : probesOf(line, 9)) {
        double walked = 0.0;
        double dist = 0.0;
        const bool found = walk(p, tol, walked);
        // Finding and missing must agree too. The assertion ends this helper at the first
        // disagreement, before a distance that was not set gets compared.
        ASSERT_EQ(line.GetDistAtPoint(p, dist, tol), found) << tolerance;
        if (found) {
            // With the default slack of 0 this demands equal numbers.
            ASSERT_NEAR(dist, walked, slack) << tolerance;
        }
    }
}

TEST(LineTables, SegmentLineFindsTheFirstSegmentHoldingAPoint) {
    const std::vector<CPoint2d> trace = foldingTrace(3000, 5);
    const CSegmentLine2d line(trace);
    // At 0.5 a probe close to a corner can lie within reach of a neighbouring segment too, so the
    // choice of the first one matters beyond the vertices themselves.
    for (const double tolerance : {1e-9, 1e-6, 0.5}) {
        expectSameAsWalk(line, tolerance, [&](const CPoint2d& p, const CTol&, double& dist) {
            double passed = 0.0;
            for (std::size_t i = 1; i < trace.size(); ++i) {
                if (IsPointOnLine(trace[i - 1], trace[i], p, tolerance)) {
                    dist = passed + trace[i - 1].distanceTo(p);
                    // Returning at the first hit fixes the rule for a stretch run over twice: the
                    // smaller distance along the line is the right answer.
                    return true;
                }
                // Summed segment by segment from the start. Rounding depends on the order of
                // addition, and the comparison allows no slack.
                passed += trace[i - 1].distanceTo(trace[i]);
            }
            return false;
        });
    }
}

// Each segment of the line as a polyline of its own.
template <class Line>
std::vector<Line> segmentsOf(const VertexList& vertices) {
    std::vector<Line> segments;
    // Written as `i + 1 <` so that an empty list gives no segments; subtracting one from an
    // unsigned size of zero would wrap around.
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
        // A vertex's bulge shapes the segment that starts there, so it goes with the first end and
        // the second gets 0. From kStart the second piece runs from (10, 0) with bulge 0.4 to (10,
        // 10).
        segments.push_back(test::lineOf<Line>({vertices[i], {vertices[i + 1].first, 0}}));
    }
    return segments;
}

// The polylines' segments walked one by one, each a polyline of its own.
template <class Line>
void expectFirstSegmentHoldingAPoint(double slack) {
    const VertexList vertices = test::generatedVertices(1500, 17);
    const auto line = test::lineOf<Line>(vertices);
    // Built once, outside the loop, since the pieces do not depend on the tolerance.
    const std::vector<Line> segments = segmentsOf<Line>(vertices);
    for (const double tolerance : {1e-9, 1e-5}) {
        expectSameAsWalk(
            line, tolerance,
            [&](const CPoint2d& p, const CTol& tol, double& dist) {
                double passed = 0.0;
                for (const Line& segment : segments) {
                    double along = 0.0;
                    if (segment.GetDistAtPoint(p, along, tol)) {
                        // The piece measures from its own start, so the lengths of the pieces
                        // before it are added.
                        dist = passed + along;
                        return true;
                    }
                    passed += segment.GetLength();
                }
                return false;
            },
            slack);
    }
}

TEST(LineTables, FastPolylineFindsTheFirstSegmentHoldingAPoint) {
    expectFirstSegmentHoldingAPoint<CFastPolyline>(0.0);
}

// A lone segment's arc comes out a little apart from the same arc within the line, and
// points at crossings lie on segments whose distances are far apart.
TEST(LineTables, PolylineFindsTheFirstSegmentHoldingAPoint) {
    expectFirstSegmentHoldingAPoint<CPolyline>(1e-6);
}

// The nearest point against the nearest of the segments taken one by one, the first of
// equally near ones kept: from vertices (where neighbours tie), near the line and far off.
TEST(LineTables, FastPolylineFindsTheFirstNearestSegment) {
    const VertexList vertices = test::generatedVertices(2000, 23);
    const auto line = test::lineOf<CFastPolyline>(vertices);
    const std::vector<CFastPolyline> segments = segmentsOf<CFastPolyline>(vertices);
    std::mt19937 random(29);
    // Offsets of up to 150 in each direction put these probes well clear of the line, where
    // several segments may compete.
    std::uniform_real_distribution<double> off(-150.0, 150.0);
    std::vector<CPoint2d> probes = probesOf(line, 31);
    for (int k = 0; k < 300; ++k) {
        CPoint2d p;
        // Every sixth vertex, up to index 299 * 6 = 1794, which stays below the 2000 vertices
        // asked for.
        line.GetPointAt(static_cast<unsigned>(k * 6), p);
        probes.emplace_back(p.x + off(random), p.y + off(random));
    }
    // From this far out the distances to many segments differ little in proportion, and no segment
    // is close enough to settle the search early.
    probes.emplace_back(-1e7, 3e6);
    for (const CPoint2d& p : probes) {
        // The largest double lets the first piece's candidate in.
        double best = std::numeric_limits<double>::max();
        CPoint2d walked;
        for (const CFastPolyline& segment : segments) {
            CPoint2d candidate;
            segment.GetClosestPointTo(p, candidate, false);
            // Strictly less keeps the earlier of two equal candidates. With `<=` the later
            // neighbour would win at a shared vertex, against the rule the line is held to.
            if (candidate.distanceTo0(p) < best) {
                best = candidate.distanceTo0(p);
                walked = candidate;
            }
        }
        CPoint2d closest;
        ASSERT_TRUE(line.GetClosestPointTo(p, closest, false));
        // The coordinates are compared exactly, so a point from another segment that is merely
        // close does not pass.
        ASSERT_EQ(closest.x, walked.x);
        ASSERT_EQ(closest.y, walked.y);
    }
}

}  // namespace
}  // namespace kest::geometry
