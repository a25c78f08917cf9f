/*
 * Tests an entity against a fence or polygon on the plan by intersecting it with a temporary
 * polyline. Meets sees only contact with the outline, so InsidePolygon adds box and corner checks,
 * and CrossesPolygon joins the two results. The overloads without a box read the extents and hand
 * them to the ones that take it. Box comparisons run before the intersection because they are
 * cheaper, and nothing is kept between calls.
 */
#include "platform/ed/selection/SelectionGeometry.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/db/entities/Polyline.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/selection/OwnGraphicsPick.h"

namespace platform::ed {

namespace {

std::unique_ptr<AcDbPolyline> Outline(const std::vector<AcGePoint3d>& points, bool closed) {
    auto outline = std::make_unique<AcDbPolyline>(static_cast<unsigned int>(points.size()));
    for (const AcGePoint3d& point : points)
        outline->addVertexAt(outline->numVerts(), AcGePoint2d(point.x, point.y));
    outline->setClosed(closed);
    return outline;
}

// The corners run round the box in order, so that a closed Outline of them is a rectangle and not
// two crossed triangles.
std::vector<AcGePoint3d> BoxCorners(const AcDbExtents& box) {
    const AcGePoint3d low = box.minPoint();
    const AcGePoint3d high = box.maxPoint();
    return {low, AcGePoint3d(high.x, low.y, 0), high, AcGePoint3d(low.x, high.y, 0)};
}

// True only for contact: an entity wholly within a closed outline gives no points. When the entity
// cannot be intersected, the rectangle of its extents stands in for it.
bool Meets(const AcDbEntity& entity, const AcDbPolyline& outline) {
    AcGePoint3dArray points;
    const Acad::ErrorStatus met = entity.intersectWith(&outline, AcDb::kOnBothOperands, points);
    if (met == Acad::eOk) return !points.isEmpty();
    const std::optional<AcDbExtents> box = ExtentsOf(entity);
    if (!box) return false;
    // The same array is used again, so points left by the failed call must not count as contact.
    points.setLogicalLength(0);
    return Outline(BoxCorners(*box), true)
                   ->intersectWith(&outline, AcDb::kOnBothOperands, points) == Acad::eOk &&
           !points.isEmpty();
}

// The polygon's box on the plan, widened a little so that what touches its edge stays in.
struct PlanBounds {
    double minX, minY, maxX, maxY;
};

// The polygon must have at least one point; callers check its size first.
PlanBounds PlanBox(const std::vector<AcGePoint3d>& polygon) {
    PlanBounds bounds{polygon.front().x, polygon.front().y, polygon.front().x, polygon.front().y};
    for (const AcGePoint3d& point : polygon) {
        bounds.minX = std::min(bounds.minX, point.x);
        bounds.minY = std::min(bounds.minY, point.y);
        bounds.maxX = std::max(bounds.maxX, point.x);
        bounds.maxY = std::max(bounds.maxY, point.y);
    }
    // The margin grows with the coordinates, as rounding does: 1e-9 near the origin, 0.0005 at
    // 500000.
    const double margin = 1e-9 * std::max({1.0, std::abs(bounds.minX), std::abs(bounds.minY),
                                           std::abs(bounds.maxX), std::abs(bounds.maxY)});
    return {bounds.minX - margin, bounds.minY - margin, bounds.maxX + margin, bounds.maxY + margin};
}

bool Overlap(const PlanBounds& bounds, const AcDbExtents& box) {
    return box.minPoint().x <= bounds.maxX && box.maxPoint().x >= bounds.minX &&
           box.minPoint().y <= bounds.maxY && box.maxPoint().y >= bounds.minY;
}

bool Holds(const PlanBounds& bounds, const AcDbExtents& box) {
    return box.minPoint().x >= bounds.minX && box.maxPoint().x <= bounds.maxX &&
           box.minPoint().y >= bounds.minY && box.maxPoint().y <= bounds.maxY;
}

}  // namespace

// For the square (0,0) to (10,10) and the point (5,5), only the edge at x = 10 lies to the right,
// so one flip leaves it inside. An empty polygon skips the loop and gives false.
bool PointInPlanPolygon(const AcGePoint3d& point, const std::vector<AcGePoint3d>& polygon) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const AcGePoint3d& a = polygon[i];
        const AcGePoint3d& b = polygon[j];
        // One strict comparison for both ends counts a vertex at the point's height once, and
        // skips level edges, which would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool CrossesFence(const AcDbEntity& entity, const std::vector<AcGePoint3d>& fence) {
    return fence.size() >= 2 && Meets(entity, *Outline(fence, false));
}

std::optional<AcDbExtents> ExtentsOf(const AcDbEntity& entity) {
    AcDbExtents box;
    if (entity.getGeomExtents(box) == Acad::eOk) return box;
    return OwnGraphicsExtents(entity);
}

bool InsidePolygon(const AcDbEntity& entity, const std::vector<AcGePoint3d>& polygon) {
    return polygon.size() >= 3 && InsidePolygon(entity, ExtentsOf(entity), polygon);
}

bool InsidePolygon(const AcDbEntity& entity, const std::optional<AcDbExtents>& box,
                   const std::vector<AcGePoint3d>& polygon) {
    if (polygon.size() < 3 || !box || !Holds(PlanBox(polygon), *box)) return false;
    for (const AcGePoint3d& corner : BoxCorners(*box))
        if (!PointInPlanPolygon(corner, polygon)) return false;
    // Four corners inside do not suffice for a concave polygon: a notch may still reach into the
    // box and cut the entity.
    return !Meets(entity, *Outline(polygon, true));
}

bool CrossesPolygon(const AcDbEntity& entity, const std::vector<AcGePoint3d>& polygon) {
    return polygon.size() >= 3 && CrossesPolygon(entity, ExtentsOf(entity), polygon);
}

bool CrossesPolygon(const AcDbEntity& entity, const std::optional<AcDbExtents>& box,
                    const std::vector<AcGePoint3d>& polygon) {
    // What meets the outline lies on the entity, so inside its extents.
    if (polygon.size() < 3 || (box && !Overlap(PlanBox(polygon), *box))) return false;
    // The second test takes an entity that lies within the polygon without touching its outline.
    return Meets(entity, *Outline(polygon, true)) || InsidePolygon(entity, box, polygon);
}

// Unlike Meets, this does not fall back on the box, so the caller can tell an unknown plan from a
// miss.
std::optional<bool> PassesNear(const AcDbEntity& entity, const AcGePoint3d& point, double reach) {
    const std::vector<AcGePoint3d> square{AcGePoint3d(point.x - reach, point.y - reach, 0),
                                          AcGePoint3d(point.x + reach, point.y - reach, 0),
                                          AcGePoint3d(point.x + reach, point.y + reach, 0),
                                          AcGePoint3d(point.x - reach, point.y + reach, 0)};
    AcGePoint3dArray met;
    if (entity.intersectWith(Outline(square, true).get(), AcDb::kOnBothOperands, met) != Acad::eOk)
        return std::nullopt;
    // An entity smaller than the square may lie within it and meet no side.
    return !met.isEmpty() || InsidePolygon(entity, square);
}

std::vector<AcGePoint3d> WindowPolygon(const double* first, const double* second) {
    // The rectangle is squared up in the UCS and converted afterwards, so a turned UCS gives a
    // turned window in the world.
    const double corners[4][3] = {{first[0], first[1], 0.0},
                                  {second[0], first[1], 0.0},
                                  {second[0], second[1], 0.0},
                                  {first[0], second[1], 0.0}};
    std::vector<AcGePoint3d> window;
    for (const auto& corner : corners) window.push_back(UcsToWorld(corner));
    return window;
}

}  // namespace platform::ed
