/*
 * Builds a block reference either from an id or from its full data, carries its angle and position
 * through a matrix, and tests it against a boundary by its position alone.
 */
#include "dezudi/layout/objects/CellBlockRef.h"

#include "dezudi/layout/objects/PlaneTransforms.h"
#include "plinth/styles/BoundaryTests.h"

CCellBlockRef::CCellBlockRef(const AcDbObjectId& id) : CCellObject(dezudi::BlockRef, id) {}

CCellBlockRef::CCellBlockRef(const CString& blockName, const CString& templatePath,
                             const AcGePoint2d& position, const double& angle,
                             const AcGeScale2d& scale)
    : CCellObject(dezudi::BlockRef),
      m_blockName(blockName),
      m_templatePath(templatePath),
      m_position(position),
      m_angle(angle),
      m_scale(scale) {}

void CCellBlockRef::TransformBy(const AcGeMatrix3d& matrix) {
    // The angle goes first, so that the scratch text in TransformAngle stands at the old position;
    // the block name merely serves as that text's contents.
    m_angle = dezudi::TransformAngle(m_blockName, m_position, m_angle, matrix);
    m_position = dezudi::TransformPoint(m_position, matrix);
}

bool CCellBlockRef::IsInBoundary(const AcGePoint2dArray& boundary) const {
    AcGePoint2dArray points;
    points.append(m_position);
    return cmnAcadDB::IsInBoundary(boundary, points);
}
