#include "profile/splitter/PendingHull.h"

#include <cmath>

namespace {

double Cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

// How a, b and c turn: above zero to the left, below to the right.
double Turn(const AcGeVector2d& a, const AcGeVector2d& b, const AcGeVector2d& c) {
    return Cross(b - a, c - a);
}

}  // namespace

void CPendingHull::Clear() {
    m_lower.clear();
    m_upper.clear();
    m_known = true;
}

void CPendingHull::Add(const AcGePoint2d& point) {
    if (!m_known) return;
    if (m_lower.empty()) {
        m_origin = point;
        m_lower.push_back(AcGeVector2d(0.0, 0.0));
        m_upper.push_back(AcGeVector2d(0.0, 0.0));
        m_last = 0.0;
        return;
    }
    const AcGeVector2d at = point - m_origin;
    const double key = at.dotProduct(m_along);
    if (!(key > m_last)) {
        m_known = false;
        return;
    }
    m_last = key;
    // Andrew's chains over points in order along the base line.
    while (m_lower.size() >= 2 && Turn(m_lower[m_lower.size() - 2], m_lower.back(), at) <= 0.0)
        m_lower.pop_back();
    m_lower.push_back(at);
    while (m_upper.size() >= 2 && Turn(m_upper[m_upper.size() - 2], m_upper.back(), at) >= 0.0)
        m_upper.pop_back();
    m_upper.push_back(at);
}

bool CPendingHull::AllWithin(const AcGePoint2d& from, const AcGePoint2d& to, double reach) const {
    const AcGeVector2d direction = to - from;
    const double length = direction.length();
    if (!m_known || !(length > 0.0) || !(reach > 0.0)) return false;
    // A point's distance from the line is linear on the hull's edges: the vertices bound it.
    const AcGeVector2d offset = m_origin - from;
    const double limit = reach * length;
    for (const std::vector<AcGeVector2d>* chain : {&m_lower, &m_upper})
        for (const AcGeVector2d& vertex : *chain)
            if (!(std::fabs(Cross(direction, offset + vertex)) < limit)) return false;
    return true;
}
