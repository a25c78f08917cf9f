/*
 * Moves a line vertex by vertex and tests its whole vertex array against a boundary.
 */
#include "dezudi/layout/objects/CellLine.h"

#include "dezudi/layout/objects/PlaneTransforms.h"
#include "plinth/styles/BoundaryTests.h"

CCellLine::CCellLine(const AcDbObjectId& id) : CCellObject(dezudi::Line, id) {}

CCellLine::CCellLine(const AcGePoint2dArray& points)
    : CCellObject(dezudi::Line), m_points(points) {}

void CCellLine::TransformBy(const AcGeMatrix3d& matrix) {
    // Takes the vertices in their old order and replaces the old array at the end; a line without
    // vertices stays empty.
    AcGePoint2dArray moved;
    for (int i = 0; i < m_points.length(); ++i)
        moved.append(dezudi::TransformPoint(m_points[i], matrix));
    m_points = moved;
}

bool CCellLine::IsInBoundary(const AcGePoint2dArray& boundary) const {
    return cmnAcadDB::IsInBoundary(boundary, m_points);
}
