// Editing the vertex list of the 3D segment line.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/polyline3d/SegmentLine3d.h"

namespace kest::geometry {
namespace {

using Points = std::vector<CPoint3d>;

// Runs the editing methods of the segment line over tables of small cases, each on a fresh line,
// and checks both the result and the whole vertex list. Refused edits must leave the list exactly
// as it was. The result tells whether the request could be met, not whether anything changed:
// inserting a point that is already a vertex or simplifying a line that is already simple returns
// true.
const CTol kTol;
// 3 along X, then 4 up.
const Points kBent = {{0, 0, 0}, {3, 0, 0}, {3, 0, 4}};

TEST(SegmentLine3dEdit, IndexedEditsTable) {
    const CPoint3d p(7, 7, 7);
    struct Case {
        const char* name;
        // A plain function pointer lets one table drive three methods. The lambdas below capture
        // nothing, so they convert to it, and the one for removal ignores the point.
        bool (*edit)(CSegmentLine3d&, std::uint32_t, const CPoint3d&);
        std::uint32_t index;
        bool result;
        Points expected;
    };
    const auto insert = [](CSegmentLine3d& l, std::uint32_t i, const CPoint3d& q) {
        return l.InsertVertexAt(i, q);
    };
    const auto set = [](CSegmentLine3d& l, std::uint32_t i, const CPoint3d& q) {
        return l.SetPointAt(i, q);
    };
    const auto remove = [](CSegmentLine3d& l, std::uint32_t i, const CPoint3d&) {
        return l.RemoveVertexAt(i);
    };
    // With n = 3 vertices, insertion accepts the indices 0 to 3, where 3 appends. Setting and
    // removing need an existing vertex and stop at 2.
    const Case cases[] = {
        {"insert first", insert, 0, true, {p, kBent[0], kBent[1], kBent[2]}},
        {"insert inner", insert, 2, true, {kBent[0], kBent[1], p, kBent[2]}},
        {"insert at n appends", insert, 3, true, {kBent[0], kBent[1], kBent[2], p}},
        {"insert past n", insert, 4, false, kBent},
        {"set last", set, 2, true, {kBent[0], kBent[1], p}},
        {"set at n", set, 3, false, kBent},
        {"remove first", remove, 0, true, {kBent[1], kBent[2]}},
        {"remove last", remove, 2, true, {kBent[0], kBent[1]}},
        {"remove at n", remove, 3, false, kBent},
    };
    for (const Case& c : cases) {
        CSegmentLine3d line(kBent);
        EXPECT_EQ(c.edit(line, c.index, p), c.result) << c.name;
        EXPECT_EQ(line.GetPoints(), c.expected) << c.name;
    }
}

TEST(SegmentLine3dEdit, InsertPointTable) {
    struct Case {
        const char* name;
        Points line;
        CPoint3d point;
        bool result;
        Points expected;
    };
    // The line passes (2, 0, 0) twice: in its first and in its last segment.
    const Points looping = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, -2, 0}};
    // A point that is already a vertex counts as inserted without being added again. A line of one
    // vertex has no segment to hold a point, so even its own vertex is refused. Where the line
    // passes the point twice, only the first segment gets the new vertex.
    const Case cases[] = {
        {"inside the second segment",
         kBent,
         {3, 0, 1},
         true,
         {{0, 0, 0}, {3, 0, 0}, {3, 0, 1}, {3, 0, 4}}},
        {"inside the first segment",
         kBent,
         {1, 0, 0},
         true,
         {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {3, 0, 4}}},
        {"at an inner vertex", kBent, {3, 0, 0}, true, kBent},
        {"at the start", kBent, {0, 0, 0}, true, kBent},
        {"off the line", kBent, {1, 1, 0}, false, kBent},
        {"one vertex", {{1, 0, 0}}, {1, 0, 0}, false, {{1, 0, 0}}},
        {"the first holding segment",
         looping,
         {2, 0, 0},
         true,
         {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, -2, 0}}},
    };
    for (const Case& c : cases) {
        CSegmentLine3d line(c.line);
        EXPECT_EQ(line.InsertPoint(c.point), c.result) << c.name;
        EXPECT_EQ(line.GetPoints(), c.expected) << c.name;
    }
}

TEST(SegmentLine3dEdit, ReverseAndAppend) {
    CSegmentLine3d line(kBent);
    line.Reverse();
    EXPECT_EQ(line.GetPoints(), (Points{{3, 0, 4}, {3, 0, 0}, {0, 0, 0}}));
    line.Append(Points{{1, 1, 1}});
    // The line is appended to itself: the 4 vertices become 8, and index 4 repeats the first one.
    // The source must not be read through iterators that the growing list makes invalid.
    line.Append(line);
    EXPECT_EQ(line.GetVertexCount(), 8u);
    EXPECT_EQ(line.GetPoints()[4], CPoint3d(3, 0, 4));
}

TEST(SegmentLine3dEdit, RemoveDuplicateTable) {
    struct Case {
        const char* name;
        Points points;
        bool result;
        Points expected;
    };
    const CPoint3d a(1, 2, 3);
    const CPoint3d b(4, 5, 6);
    // Only neighbours are compared, so a later return to the same point stays. If fewer than two
    // distinct vertices would be left, the call returns false and keeps the list untouched, three
    // equal vertices included. The offsets 1e-12 and 1e-6 lie on either side of the default
    // tolerance.
    const Case cases[] = {
        {"three equal vertices", {a, a, a}, false, {a, a, a}},
        {"no equal neighbours", {a, b, a}, true, {a, b, a}},
        {"runs keep their first", {a, a, b, b, b, a}, true, {a, b, a}},
        {"within the tolerance", {a, CPoint3d(1, 2, 3 + 1e-12), b}, true, {a, b}},
        {"outside the tolerance",
         {a, CPoint3d(1, 2, 3 + 1e-6), b},
         true,
         {a, CPoint3d(1, 2, 3 + 1e-6), b}},
        {"one vertex", {a}, false, {a}},
        {"empty", {}, false, {}},
    };
    for (const Case& c : cases) {
        CSegmentLine3d line(c.points);
        EXPECT_EQ(line.RemoveDuplicate(kTol), c.result) << c.name;
        EXPECT_EQ(line.GetPoints(), c.expected) << c.name;
    }
}

TEST(SegmentLine3dEdit, SimplifyTable) {
    struct Case {
        const char* name;
        Points points;
        bool result;
        Points expected;
    };
    // Inner vertices go when they lie between their neighbours on a straight line, so five
    // vertices on the diagonal become two. Duplicates are removed first, and a line whose vertices
    // are all equal fails there and stays as it was. In the turn back, (4, 0, 0) is in line with
    // (0, 0, 0) and (2, 0, 0) but not between them. Dropping it would shorten the line's reach
    // from 4 to 2, so being in line is not enough.
    const Case cases[] = {
        {"a straight line of five vertices",
         {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}},
         true,
         {{0, 0, 0}, {4, 4, 4}}},
        {"a corner stays", {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {3, 0, 2}, {3, 0, 4}}, true, kBent},
        {"duplicates go first",
         {{0, 0, 0}, {0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 4}},
         true,
         kBent},
        {"two vertices", {{0, 0, 0}, {3, 0, 0}}, true, {{0, 0, 0}, {3, 0, 0}}},
        {"all equal", {{1, 1, 1}, {1, 1, 1}}, false, {{1, 1, 1}, {1, 1, 1}}},
        {"a turn back keeps its tip",
         {{0, 0, 0}, {4, 0, 0}, {2, 0, 0}},
         true,
         {{0, 0, 0}, {4, 0, 0}, {2, 0, 0}}},
    };
    for (const Case& c : cases) {
        CSegmentLine3d line(c.points);
        EXPECT_EQ(line.Simplify(kTol), c.result) << c.name;
        EXPECT_EQ(line.GetPoints(), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace kest::geometry
