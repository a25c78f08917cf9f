// Arcs of a hatch's loops under maps that do not keep circles: the elliptical arc made of
// one must run between the images of the arc's ends, whatever way the map stretches.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/db/entities/imp/HatchStretch.h"

namespace {

using platform::db::HatchEdge;
using platform::db::PlaneMap;

PlaneMap Affine(const AcGeVector2d& x, const AcGeVector2d& y, const AcGeVector2d& shift) {
    PlaneMap map;
    map.place = [=](const AcGePoint2d& p) {
        const AcGePoint2d placed = AcGePoint2d::kOrigin + x * p.x + y * p.y + shift;
        return AcGePoint3d(placed.x, placed.y, 0);
    };
    map.xImage = x;
    map.yImage = y;
    map.mirrors = x.x * y.y - x.y * y.x < 0;
    return map;
}

// The point of an elliptical edge at an angle (degrees) from its major axis: on that ray and
// on the ellipse.
AcGePoint2d EllipsePoint(const HatchEdge& edge, double degrees) {
    const AcGeVector2d major = edge.second.asVector();
    const AcGeVector2d minor = AcGeVector2d(-major.y, major.x) * edge.size;
    const double a = degrees * std::numbers::pi / 180.0;
    const double u = std::cos(a) / major.length();
    const double v = std::sin(a) / minor.length();
    const double reach = 1.0 / std::sqrt(u * u + v * v);
    return edge.point + (major.normal() * std::cos(a) + minor.normal() * std::sin(a)) * reach;
}

// Where the edge's travel starts and ends: a clockwise edge's angles are taken from 360.
std::pair<AcGePoint2d, AcGePoint2d> Ends(const HatchEdge& edge) {
    if (edge.counterClockwise != 0)
        return {EllipsePoint(edge, edge.startAngle), EllipsePoint(edge, edge.endAngle)};
    return {EllipsePoint(edge, 360.0 - edge.startAngle), EllipsePoint(edge, 360.0 - edge.endAngle)};
}

TEST(HatchStretch, AnArcBecomesTheEllipticalArcBetweenItsEndsImages) {
    struct Case {
        const char* name;
        PlaneMap map;
    };
    const Case cases[] = {
        {"along x", Affine({2.5, 0}, {0, 0.5}, {1, -1})},
        {"across the axes", Affine({2.8, 0.9}, {-0.4, 1.2}, {0, 3})},
        {"mirroring", Affine({-2, 0.5}, {0.3, 1}, {4, 0})},
        {"shearing", Affine({1, 0}, {1.5, 1}, {0, 0})},
    };
    const struct {
        double startAngle, endAngle;
        Adesk::Int16 ccw;
    } arcs[] = {{30, 200, 1}, {300, 60, 1}, {10, 120, 0}, {0, 360, 1}};
    for (const Case& c : cases) {
        for (const auto& arc : arcs) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(arc.startAngle));
            HatchEdge edge;
            edge.type = 2;
            edge.point = {3, 4};
            edge.size = 2;
            edge.startAngle = arc.startAngle;
            edge.endAngle = arc.endAngle;
            edge.counterClockwise = arc.ccw;
            // The arc's ends before, as it travels.
            const double sign = arc.ccw != 0 ? 1.0 : -1.0;
            const auto end = [&](double degrees) {
                const double a = sign * degrees * std::numbers::pi / 180.0;
                return c.map.point(edge.point + AcGeVector2d(std::cos(a), std::sin(a)) * 2.0);
            };
            const AcGePoint2d from = end(arc.startAngle);
            const AcGePoint2d to = end(arc.endAngle);
            platform::db::MapCurvedEdge(edge, c.map);
            EXPECT_EQ(edge.type, 3);
            EXPECT_LE(edge.size, 1.0);
            const auto [start, finish] = Ends(edge);
            EXPECT_TRUE(start.isEqualTo(from)) << start.x << "," << start.y;
            EXPECT_TRUE(finish.isEqualTo(to)) << finish.x << "," << finish.y;
            EXPECT_EQ(edge.counterClockwise != 0, (arc.ccw != 0) != c.map.mirrors);
        }
    }
}

}  // namespace
