/*
 * Builds a note, moves its three leader points together and answers the boundary test with false
 * whatever the outline.
 */
#include "dezudi/layout/objects/CellNote.h"

#include "dezudi/layout/objects/PlaneTransforms.h"

CCellNote::CCellNote(const AcDbObjectId& id) : CCellObject(dezudi::Note, id) {}

// The middle and last points are not set here and wait for their setters.
CCellNote::CCellNote(const std::vector<CString>& texts, const AcGePoint2d& basePoint)
    : CCellObject(dezudi::Note), m_texts(texts), m_basePoint(basePoint) {}

void CCellNote::TransformBy(const AcGeMatrix3d& matrix) {
    for (AcGePoint2d* point : {&m_basePoint, &m_midPoint, &m_lastPoint})
        *point = dezudi::TransformPoint(*point, matrix);
}

bool CCellNote::IsInBoundary(const AcGePoint2dArray&) const { return false; }
