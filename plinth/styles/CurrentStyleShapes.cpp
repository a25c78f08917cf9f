// The geometric family of the current-style drawer: each member makes its entity and hands
// it to the drawing, deleting it when the drawing refuses it.

#include <cmath>
#include <memory>
#include <new>
#include <numbers>

#include "platform/ge/Tol.h"
#include "plinth/styles/CircleThroughPoints.h"
#include "plinth/styles/CurrentStyleDrawer.h"

namespace cmnAcadDraw {
namespace {

AcGePoint3d At0(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }
AcGeVector3d At0(const AcGeVector2d& vector) { return AcGeVector3d(vector.x, vector.y, 0.0); }

// Makes the entity, lets `shape` give it its geometry and draws it.
template <class Entity, class Shape>
Acad::ErrorStatus Draw(Shape shape) {
    std::unique_ptr<Entity> entity(new (std::nothrow) Entity());
    if (!entity) return Acad::eOutOfMemory;
    if (const Acad::ErrorStatus es = shape(*entity); es != Acad::eOk) return es;
    AcDbObjectId ignored;
    if (const Acad::ErrorStatus es = DrawEntity(entity.get(), ignored); es != Acad::eOk) return es;
    entity.release();
    return Acad::eOk;
}

Acad::ErrorStatus Segment(const AcGePoint3d& from, const AcGePoint3d& to) {
    return Draw<AcDbLine>([&](AcDbLine& line) {
        line.setStartPoint(from);
        return line.setEndPoint(to);
    });
}

template <class Unbounded>
Acad::ErrorStatus Unbounded3d(const AcGePoint3d& base, const AcGeVector3d& direction) {
    return Draw<Unbounded>([&](Unbounded& entity) {
        entity.setBasePoint(base);
        return entity.setUnitDir(direction);
    });
}

Acad::ErrorStatus PointEntity(const AcGePoint3d& position, const AcGeVector3d& normal,
                              double thickness) {
    return Draw<AcDbPoint>([&](AcDbPoint& point) {
        point.setPosition(position);
        point.setThickness(thickness);
        return point.setNormal(normal);
    });
}

// Runs the drawing with the colour current and puts the earlier colour back afterwards.
// The drawer is set up first, so that its set-up does not replace the colour given.
template <class Drawing>
Acad::ErrorStatus WithColor(SimpleColor color, Drawing drawing) {
    if (const Acad::ErrorStatus es = EnsureDrawerInitialised(); es != Acad::eOk) return es;
    const Adesk::UInt16 earlier = GetCurColorIndex();
    SetCurColorIndex(color);
    const Acad::ErrorStatus es = drawing();
    SetCurColorIndex(earlier);
    return es;
}

template <class Point, class Style>
Acad::ErrorStatus EachPoint(const AcArray<Point>& points, Style style, SimpleColor color) {
    for (const Point& point : points)
        if (const Acad::ErrorStatus es = DrawPoint(point, style, color); es != Acad::eOk) return es;
    return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus DrawPoint(const AcGePoint2d& point, Point2dStyle style, SimpleColor color) {
    return WithColor(color, [&] {
        switch (style) {
            case Point2dStyle::kPointEntity:
                return PointEntity(At0(point), AcGeVector3d::kZAxis, 0.0);
            case Point2dStyle::kCircleMarker:
                return DrawCircle(point, kMarkerSize);
            case Point2dStyle::kCrossMarker:
                return DrawCrossPoint(point, kMarkerSize);
        }
        return Acad::eInvalidInput;
    });
}

Acad::ErrorStatus DrawPoint(const AcGePoint3d& point, Point3dStyle style, SimpleColor color) {
    return WithColor(color, [&] {
        switch (style) {
            case Point3dStyle::kPointEntity:
                return PointEntity(point, AcGeVector3d::kZAxis, 0.0);
            // Markers are plan shapes; a 3D point has none.
            case Point3dStyle::kCircleMarker:
            case Point3dStyle::kCrossMarker:
                return Acad::eOk;
        }
        return Acad::eInvalidInput;
    });
}

Acad::ErrorStatus DrawPoints(const AcArray<AcGePoint2d>& points, Point2dStyle style,
                             SimpleColor color) {
    return EachPoint(points, style, color);
}

Acad::ErrorStatus DrawPoints(const AcArray<AcGePoint3d>& points, Point3dStyle style,
                             SimpleColor color) {
    return EachPoint(points, style, color);
}

Acad::ErrorStatus DrawPointDB(const AcGePoint3d& point, const AcGeVector3d& normal,
                              double thickness) {
    return PointEntity(point, normal, thickness);
}

Acad::ErrorStatus DrawPointDB(const AcGePoint3d& point, PointDrawMode mode, double size) {
    PointDrawMode shownMode = mode;
    if (const Acad::ErrorStatus es = GetPDMODE(shownMode); es != Acad::eOk) return es;
    if (shownMode != mode)
        if (const Acad::ErrorStatus es = SetPDMODE(mode); es != Acad::eOk) return es;
    double shownSize = size;
    if (const Acad::ErrorStatus es = GetPDSIZE(shownSize); es != Acad::eOk) return es;
    if (std::abs(shownSize - size) > AcGeContext::gTol.equalPoint())
        if (const Acad::ErrorStatus es = SetPDSIZE(size); es != Acad::eOk) return es;
    return PointEntity(point, AcGeVector3d::kZAxis, 0.0);
}

Acad::ErrorStatus DrawLine(const AcGePoint2d& from, const AcGePoint2d& to) {
    return Segment(At0(from), At0(to));
}
Acad::ErrorStatus DrawLine(const AcGePoint3d& from, const AcGePoint3d& to) {
    return Segment(from, to);
}
Acad::ErrorStatus DrawLine(const AcGePoint2d& from, const AcGeVector2d& along) {
    return Segment(At0(from), At0(from) + At0(along));
}
Acad::ErrorStatus DrawLine(const AcGePoint3d& from, const AcGeVector3d& along) {
    return Segment(from, from + along);
}

Acad::ErrorStatus DrawLine(AcDbLine* line, const CString& layerName, SimpleColor color) {
    // Set up first, so that the set-up does not replace the layer and colour given.
    if (const Acad::ErrorStatus es = EnsureDrawerInitialised(); es != Acad::eOk) return es;
    const Adesk::UInt16 earlierColor = GetCurColorIndex();
    const AcDbObjectId earlierLayer = GetCurLayer();
    SetCurColorIndex(color);
    Acad::ErrorStatus es =
        SetCurLayer(layerName, L"Continuous", DrawStyle::kWhite, AcDb::kLnWtByLwDefault, true,
                    false, false, false, false, AcCmTransparency(static_cast<Adesk::UInt8>(255)));
    if (es == Acad::eOk) {
        AcDbObjectId ignored;
        es = DrawEntity(line, ignored);
    }
    SetCurColorIndex(earlierColor);
    SetCurLayer(earlierLayer);
    return es;
}

Acad::ErrorStatus DrawXLine(const AcGePoint2d& first, const AcGePoint2d& second) {
    return Unbounded3d<AcDbXline>(At0(first), At0(first) - At0(second));
}
Acad::ErrorStatus DrawXLine(const AcGePoint3d& first, const AcGePoint3d& second) {
    return Unbounded3d<AcDbXline>(first, first - second);
}
Acad::ErrorStatus DrawXLine(const AcGePoint2d& base, const AcGeVector2d& direction) {
    return Unbounded3d<AcDbXline>(At0(base), At0(direction));
}
Acad::ErrorStatus DrawXLine(const AcGePoint3d& base, const AcGeVector3d& direction) {
    return Unbounded3d<AcDbXline>(base, direction);
}

Acad::ErrorStatus DrawRay(const AcGePoint2d& first, const AcGePoint2d& second) {
    return Unbounded3d<AcDbRay>(At0(first), At0(second) - At0(first));
}
Acad::ErrorStatus DrawRay(const AcGePoint3d& first, const AcGePoint3d& second) {
    return Unbounded3d<AcDbRay>(first, second - first);
}
Acad::ErrorStatus DrawRay(const AcGePoint2d& base, const AcGeVector2d& direction) {
    return Unbounded3d<AcDbRay>(At0(base), At0(direction));
}
Acad::ErrorStatus DrawRay(const AcGePoint3d& base, const AcGeVector3d& direction) {
    return Unbounded3d<AcDbRay>(base, direction);
}

Acad::ErrorStatus DrawCrossPoint(const AcGePoint2d& point, double size) {
    AcGeVector2d arm = AcGeVector2d::kXAxis;
    arm.rotateBy(std::numbers::pi / 4.0);
    arm.normalize(AcGeContext::gTol);
    arm *= size;
    if (const Acad::ErrorStatus es = DrawLine(point + arm, point - arm); es != Acad::eOk) return es;
    arm.rotateBy(std::numbers::pi / 2.0);
    return DrawLine(point + arm, point - arm);
}

Acad::ErrorStatus DrawCircle(const AcGePoint3d& centre, double radius) {
    return Draw<AcDbCircle>([&](AcDbCircle& circle) {
        circle.setCenter(centre);
        circle.setNormal(AcGeVector3d::kZAxis);
        return circle.setRadius(radius);
    });
}
Acad::ErrorStatus DrawCircle(const AcGePoint2d& centre, double radius) {
    return DrawCircle(At0(centre), radius);
}
Acad::ErrorStatus DrawCircleDiam(const AcGePoint2d& centre, double diameter) {
    return DrawCircle(centre, diameter / 2.0);
}
Acad::ErrorStatus DrawCircleDiam(const AcGePoint3d& centre, double diameter) {
    return DrawCircle(centre, diameter / 2.0);
}

Acad::ErrorStatus DrawCircle(const AcGePoint2d& first, const AcGePoint2d& second) {
    return DrawCircle(At0(first), At0(second));
}
Acad::ErrorStatus DrawCircle(const AcGePoint3d& first, const AcGePoint3d& second) {
    const AcGePoint3d middle = first + (second - first) * 0.5;
    return DrawCircle(middle, middle.distanceTo(first));
}

Acad::ErrorStatus DrawCircle(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3) {
    AcGePoint2d centre;
    double radius = 0.0;
    if (!CircleThroughPoints(p1, p2, p3, centre, radius)) return Acad::eDegenerateGeometry;
    return DrawCircle(centre, radius);
}

}  // namespace cmnAcadDraw
