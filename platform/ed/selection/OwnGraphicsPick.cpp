#include "platform/ed/selection/OwnGraphicsPick.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/db/entities/TextMetrics.h"
#include "platform/ed/selection/SelectionGeometry.h"
#include "platform/ge/LinearEnt2d.h"
#include "platform/gi/RecordedDraw.h"

namespace platform::ed {

namespace {

using platform::gi::Primitive;

AcGePoint2d Plan(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

bool NearChain(const std::vector<AcGePoint3d>& points, bool closed, const AcGePoint3d& at,
               double tolerance) {
    const std::size_t count = points.size();
    for (std::size_t i = 0; i + 1 < count + (closed ? 1 : 0); ++i)
        if (AcGeLineSeg2d(Plan(points[i]), Plan(points[(i + 1) % count])).distanceTo(Plan(at)) <=
            tolerance)
            return true;
    return false;
}

// A text is met in its box: from its start along its direction as far as its glyphs reach,
// from its lowest ink to the higher of its ink and its height.
bool OnText(const Primitive& text, const AcGePoint3d& at, double tolerance) {
    AcGeVector3d along(text.direction.x, text.direction.y, 0.0);
    if (along.isZeroLength() || text.points.empty()) return false;
    along.normalize();
    const AcGeVector3d up(-along.y, along.x, 0.0);
    const platform::db::LineMetrics metrics = platform::db::MeasureLine(text.text, text.height);
    const AcGeVector3d offset(at.x - text.points[0].x, at.y - text.points[0].y, 0.0);
    const double u = offset.dotProduct(along);
    const double v = offset.dotProduct(up);
    return u >= -tolerance && u <= metrics.width + tolerance &&
           v >= std::min(metrics.bottom, 0.0) - tolerance &&
           v <= std::max(metrics.top, text.height) + tolerance;
}

bool Hits(const Primitive& primitive, const AcGePoint3d& at, double tolerance) {
    const bool filled = primitive.fill != kAcGiFillNever;
    switch (primitive.kind) {
        case Primitive::kPolyline:
            return NearChain(primitive.points, false, at, tolerance);
        case Primitive::kPolygon:
            return NearChain(primitive.points, true, at, tolerance) ||
                   (filled && PointInPlanPolygon(at, primitive.points));
        case Primitive::kCircle: {
            const double distance =
                std::hypot(at.x - primitive.points[0].x, at.y - primitive.points[0].y);
            return std::fabs(distance - primitive.radius) <= tolerance ||
                   (filled && distance <= primitive.radius);
        }
        case Primitive::kText:
            return OnText(primitive, at, tolerance);
    }
    return false;
}

// The plan corners of a text's box, as `OnText` meets it.
std::vector<AcGePoint3d> TextCorners(const Primitive& text) {
    AcGeVector3d along(text.direction.x, text.direction.y, 0.0);
    if (along.isZeroLength() || text.points.empty()) return text.points;
    along.normalize();
    const AcGeVector3d up(-along.y, along.x, 0.0);
    const platform::db::LineMetrics metrics = platform::db::MeasureLine(text.text, text.height);
    const AcGePoint3d start = text.points[0];
    const AcGeVector3d low = up * std::min(metrics.bottom, 0.0);
    const AcGeVector3d high = up * std::max(metrics.top, text.height);
    const AcGeVector3d width = along * metrics.width;
    return {start + low, start + low + width, start + high + width, start + high};
}

void AddToBox(const Primitive& primitive, AcDbExtents& box) {
    switch (primitive.kind) {
        case Primitive::kCircle: {
            const AcGeVector3d reach(primitive.radius, primitive.radius, 0.0);
            box.addPoint(primitive.points[0] - reach);
            box.addPoint(primitive.points[0] + reach);
            return;
        }
        case Primitive::kText:
            for (const AcGePoint3d& corner : TextCorners(primitive)) box.addPoint(corner);
            return;
        case Primitive::kPolyline:
        case Primitive::kPolygon:
            for (const AcGePoint3d& point : primitive.points) box.addPoint(point);
            return;
    }
}

std::vector<Primitive> OwnGraphics(const AcDbEntity& entity) {
    platform::gi::RecordedDraw draw(platform::gi::DrawContext(entity.database(), false));
    // Drawing reads the entity only; the call is not const where the CAD program's is not.
    const_cast<AcDbEntity&>(entity).worldDraw(&draw);
    return draw.primitives();
}

}  // namespace

std::optional<AcDbExtents> OwnGraphicsExtents(const AcDbEntity& entity) {
    const std::vector<Primitive> drawn = OwnGraphics(entity);
    if (drawn.empty()) return std::nullopt;
    AcDbExtents box;
    for (const Primitive& primitive : drawn) AddToBox(primitive, box);
    return box;
}

std::optional<bool> HitsOwnGraphics(const AcDbEntity& entity, const AcGePoint3d& at,
                                    double tolerance) {
    const std::vector<Primitive> drawn = OwnGraphics(entity);
    if (drawn.empty()) return std::nullopt;
    return std::any_of(drawn.begin(), drawn.end(),
                       [&](const Primitive& primitive) { return Hits(primitive, at, tolerance); });
}

}  // namespace platform::ed
