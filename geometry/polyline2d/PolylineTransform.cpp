// Geometric transforms of the polyline. Similarities keep arcs arcs, so they move the vertex
// points and keep the bulges, negated by a reflection, which reverses the sense of turning.
#include "geometry/core/CadInterface.h"
#include "geometry/core/Matrix2d.h"
#include "geometry/curves/Line2d.h"
#include "geometry/polyline2d/Polyline.h"

namespace kest::geometry {

void CPolyline::DoTransformBy(const CMatrix2d& m) {
    std::vector<PolylineVertex>& v = *m_vertices;
    // Arcs move through the CAD hook; without one an arc would stay behind while its end
    // vertex moves, tearing the line, so every vertex then moves as a point.
    const bool byHook = GetCADInterface() != nullptr;
    const bool reflects = m.det() < 0.0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!byHook) {
            v[i].point.transformBy(m);
            if (reflects) v[i].bulge = -v[i].bulge;
            continue;
        }
        const bool startsArc = i + 1 < v.size() && v[i].bulge != 0.0 && v[i].arc;
        if (!startsArc) {
            v[i].point.transformBy(m);
            continue;
        }
        CCircArc2d moved(*v[i].arc);
        moved.transformBy(m);
        v[i].point = moved.startPoint();
        v[i].bulge = moved.bulge();
    }
    Recalc();
}

CPolyline& CPolyline::TransformBy(const CMatrix2d& m) {
    DoTransformBy(m);
    return *this;
}

void CPolyline::DoTranslateBy(const CVector2d& offset) {
    for (PolylineVertex& v : *m_vertices) v.point += offset;
    Recalc();
}

CPolyline& CPolyline::TranslateBy(const CVector2d& offset) {
    DoTranslateBy(offset);
    return *this;
}

CPolyline& CPolyline::RotateBy(double angle, const CPoint2d& centre) {
    for (PolylineVertex& v : *m_vertices) v.point.rotateBy(angle, centre);
    Recalc();
    return *this;
}

void CPolyline::DoRotateBy(double angle, const CPoint2d& centre) { RotateBy(angle, centre); }

CPolyline& CPolyline::Mirror(const CLine2d& line) {
    for (PolylineVertex& v : *m_vertices) {
        v.point.mirror(line);
        v.bulge = -v.bulge;
    }
    Recalc();
    return *this;
}

void CPolyline::DoMirror(const CLine2d& line) { Mirror(line); }

// A negative factor is a half turn about the centre, which keeps the sense of turning.
CPolyline& CPolyline::ScaleBy(double factor, const CPoint2d& centre) {
    if (m_vertices->empty()) return *this;
    for (PolylineVertex& v : *m_vertices) v.point.scaleBy(factor, centre);
    Recalc();
    return *this;
}

void CPolyline::DoScaleBy(double factor, const CPoint2d& centre) { ScaleBy(factor, centre); }

}  // namespace kest::geometry
