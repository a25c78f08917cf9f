#pragma once
// A hatch's loops under a transform that does not keep circles: polyline loops with bulges
// become loops of edges, and arcs and elliptical arcs the elliptical arcs they are mapped to.

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "platform/db/entities/Hatch.h"

namespace platform::db {

// The plane of the loops carried by a transform onto the plane of the new normal: an affine
// map of the plane, which may mirror it.
struct PlaneMap {
    std::function<AcGePoint3d(const AcGePoint2d&)> place;
    AcGeVector2d xImage;
    AcGeVector2d yImage;
    bool mirrors = false;
    double scale = 1.0;

    AcGePoint2d point(const AcGePoint2d& p) const {
        const AcGePoint3d placed = place(p);
        return {placed.x, placed.y};
    }
    AcGeVector2d vector(const AcGeVector2d& v) const { return xImage * v.x + yImage * v.y; }
    // An angle in degrees from the x axis.
    double angle(double degrees) const {
        const double radians = degrees * std::numbers::pi / 180.0;
        const AcGeVector2d turned = vector({std::cos(radians), std::sin(radians)});
        return std::atan2(turned.y, turned.x) * 180.0 / std::numbers::pi;
    }
};

// Whether the map keeps circles circles: its axes' images perpendicular and of one length.
bool KeepsCircles(const PlaneMap& map);
// Turns the polyline loops with bulges into loops of lines and arcs, in the loop's order.
void LoopsToEdges(std::vector<HatchLoop>& loops);
// The edge, an arc or an elliptical arc, as the elliptical arc the map makes of it.
void MapCurvedEdge(HatchEdge& edge, const PlaneMap& map);

}  // namespace platform::db
