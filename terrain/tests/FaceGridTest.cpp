/*
 * Holds the face grid to the answers of a plain scan over the faces. Most tests copy a surface,
 * run IndexSurface on the copy alone and ask both for the same marks, along paths, along contours
 * and at single points. The results are compared exactly, because the grid may only narrow down
 * which faces are looked at and must not change which face answers or the arithmetic. The rest ask
 * the grid itself for its candidates, or whether it still fits the faces of its layer. Lower
 * limits on the counts keep two empty results from passing as agreement.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "platform/ge/CircArc2d.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "terrain/contour/ContourMarks.h"
#include "terrain/delaunay/Delaunay.h"
#include "terrain/path/PathMarks.h"
#include "terrain/path/PathSteps.h"
#include "terrain/surface/Surface.h"
#include "terrain/task/DtmTask.h"

namespace {

// A TIN of scattered points on a swell, and a second one over part of it, so that the first
// layer supplies some stretches and the second others.
dtm::Surface TwoTins() {
    // One generator serves both tins, so the draws for the second depend on how many the first
    // used up. Changing the survey's point count moves the patch's points too.
    std::mt19937 random(70);
    const auto tin = [&](const wchar_t* name, double from, double to, int points) {
        std::uniform_real_distribution<double> coordinate(from, to);
        vertexSet vertices;
        // Counts the points the set holds, not the draws, so a point the set rejects as a
        // duplicate is made up for by another.
        while (static_cast<int>(vertices.size()) < points) {
            const double x = coordinate(random), y = coordinate(random);
            vertices.insert(vertex(x, y, 50.0 + 3.0 * std::sin(x / 9.0) + 0.05 * y));
        }
        triangleSet triangles;
        Delaunay().Triangulate(vertices, triangles);
        dtm::SurfaceLayer layer{CString(name), {}, {}};
        for (const triangle& t : triangles) {
            dtm::FaceTriangle face;
            for (int i = 0; i < 3; ++i) {
                // The triangle refers to its vertices by pointer, while the sets end with this
                // lambda. The face therefore takes the coordinates and no pointer.
                const vertex& v = *t.GetVertex(i);
                face.corners[i] = AcGePoint3d(v.GetX(), v.GetY(), v.GetZ());
            }
            layer.faces.push_back(face);
        }
        return layer;
    };
    // A braced list is evaluated from left to right, so the survey draws first. It is also the
    // first layer, which the tests reach with front(), and the patch is back().
    return dtm::Surface{tin(L"survey", 0.0, 100.0, 400), tin(L"patch", 30.0, 70.0, 120)};
}

geometry::polyline2d PathWithArcs() {
    // Starts at x = -5 and ends at x = 104, both outside the survey's square of 0 to 100, so the
    // path also has stretches without a face under them. The nonzero second arguments make the
    // arcs.
    geometry::polyline2d path;
    path.AddVertex(AcGePoint2d(-5.0, 12.5), 0.0);
    path.AddVertex(AcGePoint2d(48.0, 20.0), 0.6);
    path.AddVertex(AcGePoint2d(60.0, 71.0), -1.4);
    path.AddVertex(AcGePoint2d(35.0, 88.0), 0.0);
    path.AddVertex(AcGePoint2d(97.0, 41.0), 0.0);
    path.AddVertex(AcGePoint2d(104.0, 2.0), 0.0);
    return path;
}

// A path from corner to corner of faces, along their sides and through their vertices.
geometry::polyline2d PathOverCorners(const dtm::Surface& surface) {
    geometry::polyline2d path;
    const auto& faces = surface.front().faces;
    // The step needs at least nine faces: with fewer, the division gives 0 and the loop would not
    // end. Each visited face adds two corners, so the path runs along a side, then across to the
    // next visited face, in turn.
    for (std::size_t i = 0; i < faces.size(); i += faces.size() / 9) {
        const AcGePoint3d& a = faces[i].corners[0];
        const AcGePoint3d& b = faces[i].corners[1];
        path.AddVertex(AcGePoint2d(a.x, a.y), 0.0);
        path.AddVertex(AcGePoint2d(b.x, b.y), 0.0);
    }
    return path;
}

dtm::CDTMTask EveryStep() {
    // Carries no geometry: the path tests pass their path beside it, and the contour test sets a
    // contour on its own copy.
    dtm::CDTMTask task;
    task.SetStep(1.5);
    task.SetAngle(0.002);
    task.SetOverfall(0.2);
    task.SetSensitiveRadius(0.8);
    task.SetBitNotRemove(1 | 4 | 8);
    return task;
}

void ExpectSameMarks(const std::vector<dtm::MarkPoint>& indexed,
                     const std::vector<dtm::MarkPoint>& scanned) {
    // Stops here when the sizes differ, since the loop would otherwise read past the end of the
    // shorter list.
    ASSERT_EQ(indexed.size(), scanned.size());
    for (std::size_t i = 0; i < indexed.size(); ++i) {
        // Exact equality on purpose: a tolerance would hide a mark taken from a neighbouring face
        // that has nearly the same height on a shared side.
        EXPECT_EQ(indexed[i].point.x, scanned[i].point.x) << i;
        EXPECT_EQ(indexed[i].point.y, scanned[i].point.y) << i;
        EXPECT_EQ(indexed[i].point.z, scanned[i].point.z) << i;
        EXPECT_EQ(indexed[i].kind, scanned[i].kind) << i;
        EXPECT_EQ(indexed[i].surface, scanned[i].surface) << i;
        EXPECT_EQ(indexed[i].station, scanned[i].station) << i;
    }
}

TEST(FaceGrid, TheIndexedSurfaceGivesTheMarksOfTheFullScanAlongEveryStep) {
    const dtm::Surface scanned = TwoTins();
    dtm::Surface indexed = scanned;
    dtm::IndexSurface(indexed);
    // Without a grid that serves these faces, the comparison below could pass without the grid
    // having been used.
    ASSERT_TRUE(indexed.front().grid.Serves(indexed.front().faces.size()));
    for (const geometry::polyline2d& path : {PathWithArcs(), PathOverCorners(scanned)}) {
        std::vector<dtm::MarkPoint> fromIndex, fromScan;
        dtm::MarksAlongPath(indexed, EveryStep(), path, fromIndex, false, true);
        dtm::MarksAlongPath(scanned, EveryStep(), path, fromScan, false, true);
        EXPECT_GT(fromScan.size(), 100u);
        ExpectSameMarks(fromIndex, fromScan);
    }
}

// The pieces a contour is made of, kept alive beside it.
struct ContourPieces {
    std::vector<std::unique_ptr<AcGeCurve2d>> pieces;

    AcGeCompositeCurve2d Contour() const {
        // The array takes raw pointers and the unique_ptrs keep the ownership, so this struct has
        // to outlive the use of the curve. Moving the struct is harmless to the curve, as the
        // pieces stay at their heap addresses.
        AcGeVoidPointerArray list;
        for (const auto& piece : pieces) list.append(piece.get());
        return AcGeCompositeCurve2d(list);
    }
};

ContourPieces ContourWithArcs() {
    ContourPieces made;
    made.pieces.push_back(
        std::make_unique<AcGeLineSeg2d>(AcGePoint2d(-5.0, 12.5), AcGePoint2d(48.0, 20.0)));
    // The arc has to meet its neighbours: from the centre (48, 45) with radius 25, the angle 1.5
    // pi gives (48, 20), where the first line ends, and 2.5 pi gives (48, 70), where the last one
    // starts.
    made.pieces.push_back(std::make_unique<AcGeCircArc2d>(
        AcGePoint2d(48.0, 45.0), 25.0, 1.5 * std::numbers::pi, 2.5 * std::numbers::pi));
    made.pieces.push_back(
        std::make_unique<AcGeLineSeg2d>(AcGePoint2d(48.0, 70.0), AcGePoint2d(104.0, 2.0)));
    return made;
}

ContourPieces ContourOverCorners(const dtm::Surface& surface) {
    const geometry::polyline2d path = PathOverCorners(surface);
    ContourPieces made;
    // One piece fewer than there are vertices; a path of one vertex or none gives no pieces.
    for (int i = 0; i + 1 < path.GetVertexCount(); ++i) {
        AcGePoint2d from, to;
        path.GetPointAt(i, from);
        path.GetPointAt(i + 1, to);
        made.pieces.push_back(std::make_unique<AcGeLineSeg2d>(from, to));
    }
    return made;
}

TEST(FaceGrid, TheIndexedSurfaceGivesTheContoursMarksOfTheFullScan) {
    const dtm::Surface scanned = TwoTins();
    dtm::Surface indexed = scanned;
    dtm::IndexSurface(indexed);
    std::vector<ContourPieces> contours;
    contours.push_back(ContourWithArcs());
    contours.push_back(ContourOverCorners(scanned));
    for (const ContourPieces& pieces : contours) {
        dtm::CDTMTask task = EveryStep();
        task.SetGeometry(pieces.Contour());
        std::vector<dtm::MarkPoint> fromIndex, fromScan;
        dtm::MarksAlongContour(indexed, task, fromIndex, false, true);
        dtm::MarksAlongContour(scanned, task, fromScan, false, true);
        EXPECT_GT(fromScan.size(), 50u);
        ExpectSameMarks(fromIndex, fromScan);
    }
}

TEST(FaceGrid, MarksAtCornersSidesAndOutsideAreTheFullScans) {
    const dtm::Surface scanned = TwoTins();
    dtm::Surface indexed = scanned;
    dtm::IndexSurface(indexed);
    // Corners and side midpoints of the patch are where several faces can answer for one point, so
    // the grid has to keep the order in which the scan tries them. The regular net added below
    // reaches 10 units past the survey on each side, where no face answers.
    std::vector<AcGePoint2d> points;
    for (const dtm::FaceTriangle& face : scanned.back().faces) {
        const AcGePoint3d& a = face.corners[0];
        const AcGePoint3d& b = face.corners[1];
        points.emplace_back(a.x, a.y);
        points.emplace_back((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
    }
    for (double x = -10.0; x <= 110.0; x += 3.7)
        for (double y = -10.0; y <= 110.0; y += 4.1) points.emplace_back(x, y);
    int found = 0;
    for (const AcGePoint2d& point : points) {
        double fromIndex = 0.0, fromScan = 0.0;
        CString layerFromIndex, layerFromScan;
        const bool indexedHolds = dtm::MarkAtPoint(indexed, point, fromIndex, layerFromIndex);
        ASSERT_EQ(indexedHolds, dtm::MarkAtPoint(scanned, point, fromScan, layerFromScan))
            << point.x << "," << point.y;
        // Compared after a miss as well, so both ways must also leave the outputs alike when no
        // mark is found.
        EXPECT_EQ(fromIndex, fromScan);
        EXPECT_EQ(layerFromIndex, layerFromScan);
        found += indexedHolds ? 1 : 0;
    }
    EXPECT_GT(found, 500);
}

// Points just within the millimetre around faces' corners, which the grid's cells must
// not lose where a face's box ends near a cell's border.
TEST(FaceGrid, EveryFaceNearAPointIsAmongTheCandidatesOfItsCell) {
    dtm::Surface surface = TwoTins();
    dtm::IndexSurface(surface);
    const dtm::SurfaceLayer& layer = surface.front();
    const double offsets[][2] = {{0.0009, 0.0}, {-0.0009, 0.0}, {0.0, 0.0009}, {0.0, -0.0009}};
    int checked = 0;
    for (const dtm::FaceTriangle& face : layer.faces)
        for (const AcGePoint3d& corner : face.corners)
            for (const auto& offset : offsets) {
                const AcGePoint2d point(corner.x + offset[0], corner.y + offset[1]);
                const auto candidates = layer.grid.Near(point);
                // IsNearFace is asked about each face without the grid, so it decides which faces
                // are due. Candidates that are not near are no failure; only a missing one is.
                for (std::size_t f = 0; f < layer.faces.size(); ++f) {
                    if (!dtm::IsNearFace(layer.faces[f], point)) continue;
                    ++checked;
                    EXPECT_NE(std::find(candidates.begin(), candidates.end(), static_cast<int>(f)),
                              candidates.end())
                        << point.x << "," << point.y << " face " << f;
                }
            }
    EXPECT_GT(checked, 10000);
}

// A vertical face holds every point of its line in plan and has no height there, so the
// first such face withholds the mark along the whole line: near it, and in cells far from it
// where a face of the survey lies under the line too.
TEST(FaceGrid, AVerticalFaceWithholdsTheMarkAlongItsWholeLine) {
    dtm::SurfaceLayer layer{CString(L"survey"), {}, {}};
    layer.faces.push_back(
        {{AcGePoint3d(0, 0, 100), AcGePoint3d(10, 10, 100), AcGePoint3d(10, 10, 120)}});
    // At (400, 400) this face alone would give 110 + (400 - 300) / 20 = 115, so a missing mark
    // there can only come from the vertical face on the line y = x. At (401, 400), one unit beside
    // the line, the mark is given.
    layer.faces.push_back(
        {{AcGePoint3d(300, 300, 110), AcGePoint3d(500, 300, 110), AcGePoint3d(400, 500, 120)}});
    for (int i = 0; i < 60; ++i)
        layer.faces.push_back({{AcGePoint3d(1000 + 2 * i, 0, 90), AcGePoint3d(1002 + 2 * i, 0, 90),
                                AcGePoint3d(1001 + 2 * i, 2, 91)}});
    const dtm::Surface scanned{layer};
    dtm::Surface indexed = scanned;
    dtm::IndexSurface(indexed);
    // A cell under 100 puts (400, 400) several cells away from the vertical face, whose corners
    // end at (10, 10). With one huge cell the far cases would prove nothing about faces listed
    // beyond their own box.
    ASSERT_GT(indexed.front().grid.Cell(), 0.0);
    ASSERT_LT(indexed.front().grid.Cell(), 100.0);
    struct Case {
        AcGePoint2d point;
        bool marked;
    };
    const Case cases[] = {{{5, 5}, false},     {{400, 400}, false}, {{410, 410}, false},
                          {{-30, -30}, false}, {{401, 400}, true},  {{350, 320}, true}};
    for (const Case& c : cases) {
        double fromIndex = 0.0, fromScan = 0.0;
        CString layerFromIndex, layerFromScan;
        const bool indexedMarks = dtm::MarkAtPoint(indexed, c.point, fromIndex, layerFromIndex);
        const bool scannedMarks = dtm::MarkAtPoint(scanned, c.point, fromScan, layerFromScan);
        EXPECT_EQ(indexedMarks, c.marked) << c.point.x << "," << c.point.y;
        EXPECT_EQ(scannedMarks, c.marked) << c.point.x << "," << c.point.y;
        EXPECT_EQ(fromIndex, fromScan) << c.point.x << "," << c.point.y;
    }
    std::vector<int> near;
    const AcGePoint2d far[] = {{400, 400}};
    indexed.front().grid.NearPoints(far, 1.0, near);
    // Face 0 is the vertical one: it must be offered at (400, 400) although its nearest corner is
    // 390 away along each axis.
    EXPECT_NE(std::find(near.begin(), near.end(), 0), near.end());
}

TEST(FaceGrid, AGridServesOnlyTheFacesItWasBuiltOver) {
    dtm::Surface surface = TwoTins();
    dtm::IndexSurface(surface);
    dtm::SurfaceLayer& layer = surface.front();
    EXPECT_TRUE(layer.grid.Serves(layer.faces.size()));
    // Serves is given only a count, so it notices a removed face but can't notice one altered in
    // place; after such a change the surface has to be indexed again.
    layer.faces.pop_back();
    EXPECT_FALSE(layer.grid.Serves(layer.faces.size()));
    // A grid built over no faces does not serve even the matching count of 0.
    EXPECT_FALSE(dtm::FaceGrid(std::vector<dtm::FaceTriangle>{}).Serves(0));
}

}  // namespace
