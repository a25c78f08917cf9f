/*
 * Picks and measures entities by what they draw themselves. OwnGraphics runs an entity's worldDraw
 * against a recorder and returns the primitives; HitsOwnGraphics tests a point against them, and
 * OwnGraphicsExtents gathers their box. Both work on the world plan, testing x and y, and both
 * give nullopt when nothing was drawn, so the caller can turn to another way. The recording is
 * made anew on each call.
 */
#include "platform/ed/selection/OwnGraphicsPick.h"

#include <algorithm>
#include <cmath>
#include <optional>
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
    // Four points give three segments when open; closed adds a fourth, where the modulo leads from
    // point 3 back to point 0. Writing i + 1 on the left avoids count - 1, which would wrap round
    // for an empty list.
    for (std::size_t i = 0; i + 1 < count + (closed ? 1 : 0); ++i)
        if (AcGeLineSeg2d(Plan(points[i]), Plan(points[(i + 1) % count])).distanceTo(Plan(at)) <=
            tolerance)
            return true;
    return false;
}

// A text's box on the plan: from its start along its direction as far as its glyphs reach,
// from its lowest ink to the higher of its ink and its height.
struct TextBox {
    AcGePoint3d start;
    AcGeVector3d along, up;
    double width = 0.0, low = 0.0, high = 0.0;
};

// Measures the line of text and lays the box along its plan direction. Without points, or with a
// direction that has no length in plan, there is no box to give.
std::optional<TextBox> BoxOf(const Primitive& text) {
    AcGeVector3d along(text.direction.x, text.direction.y, 0.0);
    if (along.isZeroLength() || text.points.empty()) return std::nullopt;
    along.normalize();
    const platform::db::LineMetrics metrics = platform::db::MeasureLine(text.text, text.height);
    return TextBox{text.points[0],
                   along,
                   AcGeVector3d(-along.y, along.x, 0.0),
                   metrics.width,
                   std::min(metrics.bottom, 0.0),
                   std::max(metrics.top, text.height)};
}

// A text is met in its box.
bool OnText(const Primitive& text, const AcGePoint3d& at, double tolerance) {
    const std::optional<TextBox> box = BoxOf(text);
    if (!box) return false;
    const AcGeVector3d offset(at.x - box->start.x, at.y - box->start.y, 0.0);
    // The point in the text's own axes, u along the line and v above the baseline, so rotated text
    // needs just a plain range test.
    const double u = offset.dotProduct(box->along);
    const double v = offset.dotProduct(box->up);
    return u >= -tolerance && u <= box->width + tolerance && v >= box->low - tolerance &&
           v <= box->high + tolerance;
}

// Outlines are met within the tolerance; the inside counts only where the primitive is filled.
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
            // With radius 5 and tolerance 0.5, a point 5.3 from the centre meets the outline, and
            // one at distance 2 is a hit only if the circle is filled.
            return std::fabs(distance - primitive.radius) <= tolerance ||
                   (filled && distance <= primitive.radius);
        }
        case Primitive::kText:
            return OnText(primitive, at, tolerance);
    }
    return false;
}

// The plan corners of a text's box, or its position where it has no direction.
std::vector<AcGePoint3d> TextCorners(const Primitive& text) {
    const std::optional<TextBox> box = BoxOf(text);
    if (!box) return text.points;
    const AcGeVector3d low = box->up * box->low;
    const AcGeVector3d high = box->up * box->high;
    const AcGeVector3d width = box->along * box->width;
    // The corners go round the box in order. They follow the text's rotation, so the extents built
    // from them may be larger than the box itself.
    return {box->start + low, box->start + low + width, box->start + high + width,
            box->start + high};
}

void AddToBox(const Primitive& primitive, AcDbExtents& box) {
    switch (primitive.kind) {
        case Primitive::kCircle: {
            // Two opposite corners of the square about the circle are enough for its extents; z
            // stays that of the centre.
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
    // False here means drawn but not touched, which is a final answer, unlike the nullopt above:
    // PickBox falls back to a block's entities or the extents only for nullopt.
    return std::any_of(drawn.begin(), drawn.end(),
                       [&](const Primitive& primitive) { return Hits(primitive, at, tolerance); });
}

}  // namespace platform::ed
