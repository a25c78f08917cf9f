#include "plinth/geometry2d/PolylineIndex.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "platform/ge/Tol.h"

namespace geometry {

namespace {

using detail::PlanSegment2d;

// The widest chord defect a query of the polyline accepts as on a straight segment.
constexpr double kWidestDefect = 1e-8;

}  // namespace

bool PolylineIndex::Box::holds(const AcGePoint2d& point) const {
    return point.x >= x0 && point.x <= x1 && point.y >= y0 && point.y <= y1;
}

double PolylineIndex::Box::distanceTo(const AcGePoint2d& point) const {
    const double dx = std::max({x0 - point.x, 0.0, point.x - x1});
    const double dy = std::max({y0 - point.y, 0.0, point.y - y1});
    return std::sqrt(dx * dx + dy * dy);
}

PolylineIndex::Box PolylineIndex::Box::joined(const Box& other) const {
    return Box{std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1),
               std::max(y1, other.y1)};
}

// Wide enough to hold every point a query takes as on the segment and every closest point
// it computes: a point whose chord defect is e lies within sqrt(chord * e) of a straight
// segment; an arc of at most a half turn lies within its sagitta of its chord, a longer one
// within its circle's box; the rest covers the point tolerance and rounding.
PolylineIndex::Box PolylineIndex::BoxOf(const PlanSegment2d& segment) {
    const AcGePoint2d& a = segment.start();
    const AcGePoint2d& b = segment.end();
    const double chord = a.distanceTo(b);
    Box box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    double reach = 2.0 * std::sqrt(chord * kWidestDefect);
    if (segment.isBulged()) {
        const AcGeCircArc2d& arc = segment.arc();
        const double sweep = arc.endAng() - arc.startAng();
        if (sweep <= std::numbers::pi) {
            reach = arc.radius() * (1.0 - std::cos(sweep / 2.0)) + chord * 1e-9;
        } else {
            const AcGePoint2d c = arc.center();
            const double r = arc.radius();
            box = box.joined(Box{c.x - r, c.y - r, c.x + r, c.y + r});
            reach = 0.0;
        }
    }
    const double magnitude =
        std::max({std::fabs(box.x0), std::fabs(box.y0), std::fabs(box.x1), std::fabs(box.y1)});
    reach += 1e-6 + 4.0 * AcGeContext::gTol.equalPoint() + 64.0 * DBL_EPSILON * magnitude;
    return Box{box.x0 - reach, box.y0 - reach, box.x1 + reach, box.y1 + reach};
}

PolylineIndex::PolylineIndex(const polyline2d& path) {
    const polyline2d::Vertexes& vertexes = path.GetVertexes();
    double walked = 0.0;
    m_walked.push_back(walked);
    for (std::size_t k = 0; k + 1 < vertexes.size(); ++k) {
        m_segments.emplace_back(vertexes[k].first, vertexes[k + 1].first, vertexes[k].second);
        walked += m_segments.back().length();
        m_walked.push_back(walked);
    }
    m_leaves = 1;
    while (m_leaves < m_segments.size()) m_leaves *= 2;
    const double inf = std::numeric_limits<double>::infinity();
    m_boxes.assign(2 * m_leaves, Box{inf, inf, -inf, -inf});
    for (std::size_t k = 0; k < m_segments.size(); ++k)
        m_boxes[m_leaves + k] = BoxOf(m_segments[k]);
    for (std::size_t node = m_leaves - 1; node >= 1; --node)
        m_boxes[node] = m_boxes[2 * node].joined(m_boxes[2 * node + 1]);
}

template <class Visit>
bool PolylineIndex::anyHolding(const AcGePoint2d& point, Visit visit) const {
    if (m_segments.empty()) return false;
    // Depth first, the earlier child first, so the segments come in order.
    std::size_t stack[64];
    int depth = 0;
    stack[depth++] = 1;
    while (depth > 0) {
        const std::size_t node = stack[--depth];
        if (!m_boxes[node].holds(point)) continue;
        if (node >= m_leaves) {
            if (visit(node - m_leaves)) return true;
            continue;
        }
        stack[depth++] = 2 * node + 1;
        stack[depth++] = 2 * node;
    }
    return false;
}

double PolylineIndex::GetLength() const { return m_walked.back(); }

bool PolylineIndex::GetPointAtDist(double dist, AcGePoint2d& point) const {
    // The first segment that reaches the distance, passing over the segments of no length.
    auto reach = std::lower_bound(m_walked.begin() + 1, m_walked.end(), dist);
    for (; reach != m_walked.end(); ++reach) {
        const std::size_t k = static_cast<std::size_t>(reach - m_walked.begin()) - 1;
        const double length = m_segments[k].length();
        if (!(dist <= *reach)) return false;
        if (length >= PlanSegment2d::kDegenerate) {
            point = m_segments[k].pointAt((dist - m_walked[k]) / length);
            return true;
        }
    }
    return false;
}

bool PolylineIndex::GetParamAtPoint(const AcGePoint2d& point, double& param) const {
    param = static_cast<double>(m_segments.size());
    return anyHolding(point, [&](std::size_t k) {
        const std::optional<double> fraction = m_segments[k].fractionTo(point);
        if (fraction) param = static_cast<double>(k) + *fraction;
        return fraction.has_value();
    });
}

bool PolylineIndex::GetDistAtPoint(const AcGePoint2d& point, double& dist) const {
    return anyHolding(point, [&](std::size_t k) {
        const std::optional<double> along = m_segments[k].lengthTo(point);
        if (along) dist = m_walked[k] + *along;
        return along.has_value();
    });
}

bool PolylineIndex::getClosestPointTo(const AcGePoint2d& point, AcGePoint2d& closest) const {
    if (m_segments.empty()) return false;
    double best = std::numeric_limits<double>::max();
    std::size_t bestSegment = m_segments.size();
    // Depth first, the nearer child first, passing over boxes farther than the best so far.
    // Of equally near segments the first wins, as when all are measured in order.
    std::size_t stack[64];
    int depth = 0;
    stack[depth++] = 1;
    while (depth > 0) {
        const std::size_t node = stack[--depth];
        if (m_boxes[node].distanceTo(point) > best) continue;
        if (node < m_leaves) {
            const bool leftNearer =
                m_boxes[2 * node].distanceTo(point) <= m_boxes[2 * node + 1].distanceTo(point);
            stack[depth++] = leftNearer ? 2 * node + 1 : 2 * node;
            stack[depth++] = leftNearer ? 2 * node : 2 * node + 1;
            continue;
        }
        const std::size_t k = node - m_leaves;
        if (k >= m_segments.size()) continue;
        const AcGePoint2d candidate = m_segments[k].closestPointTo(point);
        const double distance = candidate.distanceTo(point);
        if (distance < best || (distance == best && k < bestSegment)) {
            best = distance;
            bestSegment = k;
            closest = candidate;
        }
    }
    return true;
}

}  // namespace geometry
