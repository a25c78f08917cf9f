/*
 * Keeps a box as two corners, with an inverted pair standing for the empty state. The growing
 * operations funnel through addPoint, which turns an empty box into a single point and otherwise
 * widens it. isValidExtents is the shared guard that keeps the huge empty-state corners out of the
 * arithmetic.
 */
#include "geometry/core/Extents.h"

#include <algorithm>

namespace kest::geometry {

CExtents::CExtents(const CPoint3d& minPoint, const CPoint3d& maxPoint) { set(minPoint, maxPoint); }

bool CExtents::operator==(const CExtents& other) const {
    return m_min.isEqualTo(other.m_min) && m_max.isEqualTo(other.m_max);
}

ErrorStatus::Error CExtents::set(const CPoint3d& minPoint, const CPoint3d& maxPoint) {
    // Comparisons with NaN are false, so a NaN coordinate is refused too.
    const bool ordered =
        minPoint.x <= maxPoint.x && maxPoint.y >= minPoint.y && maxPoint.z >= minPoint.z;
    if (!ordered) return ErrorStatus::eInvalidInput;
    m_min = minPoint;
    m_max = maxPoint;
    return ErrorStatus::eOk;
}

bool CExtents::isValidExtents() const {
    return m_max.x >= m_min.x && m_max.y >= m_min.y && m_max.z >= m_min.z;
}

bool CExtents::contains(const CPoint3d& p) const {
    return m_min.x <= p.x && p.x <= m_max.x && m_min.y <= p.y && p.y <= m_max.y && m_min.z <= p.z &&
           p.z <= m_max.z;
}

bool CExtents::contains(const CPoint2d& point) const {
    // The point is tested at z = 0, so a box spanning z 5 to 9 contains no 2D point.
    return contains(CPoint3d(point.x, point.y, 0.0));
}

void CExtents::reset() {
    m_min = minPointValue;
    m_max = maxPointValue;
}

void CExtents::addPoint(const CPoint3d& p) {
    if (!isValidExtents()) {
        m_min = m_max = p;
        return;
    }
    m_min.set(std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z));
    m_max.set(std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z));
}

void CExtents::expandBy(const CVector3d& v) {
    if (!isValidExtents()) return;
    // Both corners are moved before addPoint alters them. With x from 0 to 10 and v.x = 3, adding
    // 3 and 13 gives 0 to 13.
    const CPoint3d movedMin = m_min + v;
    const CPoint3d movedMax = m_max + v;
    addPoint(movedMin);
    addPoint(movedMax);
}

void CExtents::addExt(const CExtents& other) {
    if (!other.isValidExtents()) return;
    addPoint(other.m_min);
    addPoint(other.m_max);
}

void CExtents::transformBy(const CMatrix3d& m) {
    if (!isValidExtents()) return;
    // A rotation can make any corner the extreme one, so transforming just the minimum and maximum
    // would not bound the box.
    const CPoint3d corners[] = {
        {m_min.x, m_min.y, m_min.z}, {m_max.x, m_min.y, m_min.z}, {m_max.x, m_max.y, m_min.z},
        {m_min.x, m_max.y, m_min.z}, {m_min.x, m_max.y, m_max.z}, {m_max.x, m_max.y, m_max.z},
        {m_max.x, m_min.y, m_max.z}, {m_min.x, m_min.y, m_max.z},
    };
    CExtents transformed;
    for (CPoint3d corner : corners) transformed.addPoint(corner.transformBy(m));
    *this = transformed;
}

}  // namespace kest::geometry
