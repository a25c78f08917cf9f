// Geometry-library lines drawn into model space for inspection.

#include <memory>

#include "plinth/geometry2d/GeomConversions.h"
#include "plinth/geometry2d/StyledDrawing.h"

namespace geometry {

namespace {

using kest::geometry::CPoint3d;

// The new object's id is dropped, so a caller learns only whether the entity was added and cannot
// reach it again from here.
bool Add(AcDbEntity* entity, int color, const CString& layer) {
    AcDbObjectId id;
    return detail::AddStyled(entity, color, layer, id) == Acad::eOk;
}

// One drawing line between each two consecutive points; the first that cannot be added
// ends the drawing.
bool DrawLines(const std::vector<CPoint3d>& points, int color, const CString& layer) {
    // Written as i + 1 < size because size() - 1 would wrap to a huge number for an empty list. No
    // points or a single one draw nothing and still give true; when a later line fails, those
    // already added stay in the drawing.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const CPoint3d& a = points[i];
        const CPoint3d& b = points[i + 1];
        if (!Add(new AcDbLine(AcGePoint3d(a.x, a.y, a.z), AcGePoint3d(b.x, b.y, b.z)), color,
                 layer))
            return false;
    }
    return true;
}

}  // namespace

bool DrawGeomPolyline(const kest::geometry::CPolyline& line, int color, const CString& layer) {
    auto polyline = std::make_unique<AcDbPolyline>();
    // A refused line returns here with nothing drawn, and the unique_ptr frees the unused entity.
    if (!AsAcDbPolyline(line, *polyline)) return false;
    return Add(polyline.release(), color, layer);
}

// Unlike the CPolyline overload this one tests neither length nor count; each point becomes a
// vertex of bulge 0.
bool DrawGeomPolyline(const kest::geometry::CSegmentLine2d& line, int color, const CString& layer) {
    auto* polyline = new AcDbPolyline(line.GetVertexCount());
    const auto& points = line.GetPoints();
    for (size_t i = 0; i < points.size(); ++i)
        polyline->addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(points[i].x, points[i].y),
                              0.0, -1.0, -1.0);
    return Add(polyline, color, layer);
}

// The type tag picks the case and the cast confirms it, so a tag that does not match the object
// gives false. Passing the cast object, not the interface, selects the concrete overload; passing
// line itself would call this function again without end.
bool DrawGeomPolyline(const kest::geometry::ILineServices& line, int color, const CString& layer) {
    switch (line.GetType()) {
        case kest::geometry::ILineServices::kSegmentLine:
            if (const auto* segments = dynamic_cast<const kest::geometry::CSegmentLine2d*>(&line))
                return DrawGeomPolyline(*segments, color, layer);
            return false;
        case kest::geometry::ILineServices::kPolyline:
            if (const auto* polyline = dynamic_cast<const kest::geometry::CPolyline*>(&line))
                return DrawGeomPolyline(*polyline, color, layer);
            return false;
        default:
            return false;
    }
}

bool DrawGeomPolyline(const kest::geometry::CPolyline3d& line, int color, const CString& layer) {
    std::vector<kest::geometry::CPolyline3d::Vertex> vertices;
    if (!line.GetPoints(vertices)) return false;
    std::vector<CPoint3d> points;
    // Only the point of each pair is drawn, Z included; the pair's first half is ignored.
    for (const auto& vertex : vertices) points.push_back(vertex.second);
    return DrawLines(points, color, layer);
}

bool DrawGeomPolyline(const kest::geometry::CSegmentLine3d& line, int color, const CString& layer) {
    return DrawLines(line.GetPoints(), color, layer);
}

}  // namespace geometry
