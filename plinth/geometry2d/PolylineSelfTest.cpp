// The plan polyline's own check: it draws what it computes and reports what disagrees.

#include <cmath>
#include <vector>

#include "platform/db/entities/Point.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/geometry2d/SegmentTests.h"

namespace geometry {

namespace {

// The bulge shapes the segment that starts at this vertex, so on the last vertex it has no effect.
struct Vertex {
    double x, y, bulge;
};

polyline2d Make(const std::vector<Vertex>& vertices) {
    polyline2d polyline;
    for (const Vertex& v : vertices) polyline.AddVertex(AcGePoint2d(v.x, v.y), v.bulge);
    return polyline;
}

// The new point stays ours until model space accepts it, so a failed add must delete it.
void AddPoint(const AcGePoint2d& at) {
    auto* point = new AcDbPoint(AcGePoint3d(at.x, at.y, 0.0));
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(point, id) != Acad::eOk) delete point;
}

// The status of Draw is dropped: a line that can't be added is simply absent from the drawing.
void DrawLine(const AcGePoint2d& from, const AcGePoint2d& to, int color, const CString& layer) {
    polyline2d line;
    line.AddVertex(from, 0.0);
    line.AddVertex(to, 0.0);
    AcDbObjectId id;
    line.Draw(id, color, layer);
}

void DrawTangents(const polyline2d& polyline, bool compareDistances) {
    // Three inner parameters for each of four segments; none falls on a vertex, where two segments
    // would offer a tangent. Parameters past the end are skipped.
    for (double param : {0.25, 0.5, 0.75, 1.25, 1.5, 1.75, 2.25, 2.5, 2.75, 3.25, 3.5, 3.75}) {
        AcGePoint2d point;
        if (!polyline.GetPointAtParam(param, point)) continue;
        double byPoint = 0.0;
        double byParam = 0.0;
        // The same distance is reached by two routes, searching for the point and walking to the
        // parameter, and a gap above 1e-6 is printed. If either query fails, nothing is compared.
        if (compareDistances && polyline.GetDistAtPoint(point, byPoint) &&
            polyline.GetDistAtParam(param, byParam) && std::fabs(byPoint - byParam) > 1e-6)
            acutPrintf(L"\nGetParamAtDist tmpDist1 = %.6f tmpDist2 = %.6f", byPoint, byParam);
        AcGeVector2d direction;
        if (polyline.getFirstDeriv(point, direction))
            DrawLine(point, point + direction * 500.0, 1, L"Test_line2d_first_deriv");
    }
}

void MarkDistances(const polyline2d& polyline, bool compareDistances) {
    AcGePoint2d point;
    // The loop ends when the distance passes the whole length. Four arcs with bulge 0.7 over
    // chords of about 707 are some 919 long each, 3677 together, which makes 36 marks.
    for (double dist = 100.0; polyline.GetPointAtDist(dist, point); dist += 100.0) {
        double measured = 0.0;
        if (compareDistances && polyline.GetDistAtPoint(point, measured) &&
            std::fabs(measured - dist) > 1e-6)
            acutPrintf(L"\nGetDistAtPoint dist = %.6f failDist = %.6f", dist, measured);
        AddPoint(point);
    }
}

}  // namespace

// Needs a drawing whose model space can be added to, and leaves there all that it draws. Most
// results are judged by eye; only failed queries and disagreeing distances are printed.
void polyline2d_test() {
    // Two crossing diagonals joined by half circles: bulge 1 turns counterclockwise over the top,
    // -1 clockwise under the bottom. The first vertex is repeated because the polyline has no
    // closing segment.
    const std::vector<Vertex> course{
        {1000, 1000, 0}, {2000, 2000, 1}, {1000, 2000, 0}, {2000, 1000, -1}, {1000, 1000, 0}};
    auto* original = new AcDbPolyline;
    for (const Vertex& v : course)
        original->addVertexAt(original->numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
    AcDbObjectId id;
    // The platform's own polyline is the reference to compare with, so without it the check stops.
    if (cmnAcadDB::addToModelSpace(original, id) != Acad::eOk) {
        delete original;
        return;
    }

    polyline2d moved = Make(course);
    moved.transformBy(AcGeMatrix2d::translation(AcGeVector2d(3000, 0)));
    moved.Draw(id, 5, L"Test_line2d_move");
    AcGePoint2d f;
    // The shapes and probes that follow are placed from this start point, (4000,1000), and so move
    // along with the translation.
    moved.GetStartPoint(f);

    // Straight sides and arcs alternate, so against the moved course every pairing of straight and
    // bulged segments is tried.
    const polyline2d crossing = Make({{f.x, f.y + 500, 0},
                                      {f.x + 500, f.y, 0.5},
                                      {f.x + 1000, f.y + 500, 0},
                                      {f.x + 500, f.y + 1000, 0.5},
                                      {f.x, f.y + 500, 0}});
    crossing.Draw(id, 1, L"Test_line2d_intersect");
    AcGePoint2dArray points;
    moved.intersectWith(crossing, points);
    for (int i = 0; i < points.length(); ++i) AddPoint(points[i]);

    const AcGePoint2d probes[] = {{f.x, f.y + 501},         {f.x - 500, f.y + 1000},
                                  {f.x - 500, f.y + 2000},  {f.x + 500, f.y + 2000},
                                  {f.x + 1500, f.y + 2000}, {f.x + 1500, f.y + 1000},
                                  {f.x + 1000, f.y + 501}};
    for (int i = 0; i < static_cast<int>(std::size(probes)); ++i) {
        AcGePoint2d closest;
        if (moved.getClosestPointTo(probes[i], closest))
            DrawLine(probes[i], closest, 2, L"Test_line2d_closest_pnt");
        else
            acutPrintf(L"\ngetClosestPointTo %d error", i);
    }

    const polyline2d left = Make({{7000, 1000, 0.7},
                                  {7500, 1500, 0.7},
                                  {7000, 2000, 0.7},
                                  {6500, 1500, 0.7},
                                  {7000, 1000, 0}});
    // The mirror image of the left ring, run clockwise with negative bulges, so tangents and
    // distances are tried for both directions of arc.
    const polyline2d right = Make({{9000, 1000, -0.7},
                                   {8500, 1500, -0.7},
                                   {9000, 2000, -0.7},
                                   {9500, 1500, -0.7},
                                   {9000, 1000, 0}});
    left.Draw(id, 5, L"Test_line2d_first_deriv");
    right.Draw(id, 5, L"Test_line2d_first_deriv");
    DrawTangents(left, true);
    DrawTangents(right, false);
    MarkDistances(left, false);
    MarkDistances(right, true);
}

}  // namespace geometry
