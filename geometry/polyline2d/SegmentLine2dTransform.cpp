// Transforms of the segment line: every vertex is mapped in turn.
#include "geometry/core/Matrix2d.h"
#include "geometry/curves/Line2d.h"
#include "geometry/polyline2d/SegmentLine2d.h"

namespace kest::geometry {

// Changes the vertices in place; their number and order stay, so vertex indices remain valid.
void CSegmentLine2d::DoTransformBy(const CMatrix2d& m) {
    for (CPoint2d& p : *m_points) p.transformBy(m);
}

void CSegmentLine2d::DoTranslateBy(const CVector2d& v) {
    for (CPoint2d& p : *m_points) p += v;
}

void CSegmentLine2d::DoRotateBy(double angle, const CPoint2d& centre) {
    for (CPoint2d& p : *m_points) p.rotateBy(angle, centre);
}

// Mirroring reverses the sense of rotation of a ring, which GetArea does not show because it
// returns an absolute value.
void CSegmentLine2d::DoMirror(const CLine2d& line) {
    for (CPoint2d& p : *m_points) p.mirror(line);
}

void CSegmentLine2d::DoScaleBy(double factor, const CPoint2d& centre) {
    for (CPoint2d& p : *m_points) p.scaleBy(factor, centre);
}

// Does the work through DoTransformBy and returns this line, as the other four do with their
// counterparts, so that calls can be chained. They act from left to right: TranslateBy followed by
// RotateBy turns the line already moved.
CSegmentLine2d& CSegmentLine2d::TransformBy(const CMatrix2d& m) {
    DoTransformBy(m);
    return *this;
}

CSegmentLine2d& CSegmentLine2d::TranslateBy(const CVector2d& v) {
    DoTranslateBy(v);
    return *this;
}

CSegmentLine2d& CSegmentLine2d::RotateBy(double angle, const CPoint2d& centre) {
    DoRotateBy(angle, centre);
    return *this;
}

CSegmentLine2d& CSegmentLine2d::Mirror(const CLine2d& line) {
    DoMirror(line);
    return *this;
}

CSegmentLine2d& CSegmentLine2d::ScaleBy(double factor, const CPoint2d& centre) {
    DoScaleBy(factor, centre);
    return *this;
}

}  // namespace kest::geometry
