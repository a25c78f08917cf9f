/*
 * Builds a text, carries its angle and position through a matrix and tests it against bounds by
 * its position.
 */
#include "dezudi/layout/objects/CellText.h"

#include "dezudi/layout/objects/PlaneTransforms.h"
#include "plinth/styles/BoundaryTests.h"

CCellText::CCellText(const AcDbObjectId& id) : CCellObject(dezudi::Text, id) {}

CCellText::CCellText(const CString& text, const double& angle, const AcGePoint2d& position,
                     bool rotate)
    : CCellObject(dezudi::Text),
      m_text(text),
      m_angle(angle),
      m_position(position),
      m_rotate(rotate) {}

void CCellText::TransformBy(const AcGeMatrix3d& matrix) {
    // Taken before the position changes, because the helper places its scratch text at the old
    // point.
    m_angle = dezudi::TransformAngle(m_text, m_position, m_angle, matrix);
    m_position = dezudi::TransformPoint(m_position, matrix);
}

bool CCellText::IsInBoundary(const AcGePoint2dArray& boundary) const {
    AcGePoint2dArray points;
    // The text's width and height play no part in the test.
    points.append(m_position);
    return cmnAcadDB::IsPointInBounds(boundary, points);
}
