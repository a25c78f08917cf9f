/*
 * Hands out the two ends as an array, start first, and takes them back by the same indices,
 * checking the length before either end changes.
 */
#include "warmline/plan-traces/canal/Drainage.h"

namespace wl::plan {

AcGePoint2dArray CDrainage::GetVertices() const {
    AcGePoint2dArray vertices(2);
    vertices.append(m_start);
    vertices.append(m_end);
    return vertices;
}

bool CDrainage::SetVertices(const AcGePoint2dArray& vertices) {
    if (vertices.length() != 2) return false;
    m_start = vertices[0];
    m_end = vertices[1];
    return true;
}

}  // namespace wl::plan
