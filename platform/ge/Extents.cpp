/*
 * Keeps an axis-aligned box as two corners and grows it through addPoint, which widens each
 * coordinate separately. Adding points, other boxes or moved and transformed corners all ends
 * there. Emptiness has no flag of its own: it is a minimum above the maximum.
 */
#include "platform/ge/Extents.h"

#include <algorithm>

namespace {
constexpr double kEmpty = 1.0e20;
}

AcDbExtents::AcDbExtents() : m_min(kEmpty, kEmpty, kEmpty), m_max(-kEmpty, -kEmpty, -kEmpty) {}

AcDbExtents::AcDbExtents(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint)
    : m_min(minPoint), m_max(maxPoint) {}

Acad::ErrorStatus AcDbExtents::set(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint) {
    // Equal coordinates pass, so a flat box or a single point is valid.
    if (minPoint.x > maxPoint.x || minPoint.y > maxPoint.y || minPoint.z > maxPoint.z)
        return Acad::eInvalidExtents;
    m_min = minPoint;
    m_max = maxPoint;
    return Acad::eOk;
}

void AcDbExtents::addPoint(const AcGePoint3d& point) {
    for (unsigned int i = 0; i < 3; ++i) {
        m_min[i] = std::min(m_min[i], point[i]);
        m_max[i] = std::max(m_max[i], point[i]);
    }
}

void AcDbExtents::addPoints(const AcGePoint3dArray& points) {
    for (const AcGePoint3d& point : points) addPoint(point);
}

void AcDbExtents::addExt(const AcDbExtents& other) {
    // The corners of an empty box are huge placeholders that would blow this box up.
    if (other.isEmpty()) return;
    addPoint(other.m_min);
    addPoint(other.m_max);
}

// The box grows to cover itself moved by the vector.
void AcDbExtents::expandBy(const AcGeVector3d& vector) {
    // Both corners are moved before either is added, since addPoint changes them.
    const AcGePoint3d lo = m_min + vector;
    const AcGePoint3d hi = m_max + vector;
    addPoint(lo);
    addPoint(hi);
}

void AcDbExtents::transformBy(const AcGeMatrix3d& matrix) {
    if (isEmpty()) return;
    // Saved because the reset below overwrites both corners.
    const AcGePoint3d lo = m_min;
    const AcGePoint3d hi = m_max;
    *this = AcDbExtents();
    // Bits 0, 1 and 2 choose the high x, y and z: corner 5 is (hi.x, lo.y, hi.z). All eight are
    // needed, as a rotation can make any of them the outermost.
    for (int corner = 0; corner < 8; ++corner) {
        AcGePoint3d p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                      (corner & 4) ? hi.z : lo.z);
        addPoint(p.transformBy(matrix));
    }
}

bool AcDbExtents::isEmpty() const {
    return m_min.x > m_max.x || m_min.y > m_max.y || m_min.z > m_max.z;
}

bool AcDbExtents::operator==(const AcDbExtents& other) const {
    return m_min == other.m_min && m_max == other.m_max;
}
