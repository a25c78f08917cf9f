#include "warmline/profile-trace/arranger/RouteEditor.h"

#include <algorithm>
#include <cmath>

namespace wl::profile {

namespace {

constexpr double kSameStation = 1e-6;

// Removes the points the test holds for, the others kept in order.
template <class Test>
void RemoveWhere(AcGePoint2dArray& route, Test test) {
    const auto kept = std::remove_if(route.begin(), route.end(), test);
    route.setLogicalLength(static_cast<int>(kept - route.begin()));
}

}  // namespace

RouteEditor::RouteEditor(AcGePoint2dArray& route)
    : m_route(route), m_forward(RunsForward(0, route.length() - 1)) {}

void RouteEditor::SetPoint(double station, const double* mark) {
    if (m_route.length() < 2) return;
    // A station that is not finite touches no point of a forward route, so the scan leaves it
    // forward.
    const bool search = m_forward && std::isfinite(station);
    const auto [first, last] = search ? PiecesAt(station) : std::pair(0, m_route.length() - 2);
    for (int piece = last; piece >= first; --piece) SetOnPiece(piece, station, mark);
    // An inserted point lies past `last`; a point kept near the end may now stand back.
    if (search) m_forward = RunsForward(first - 1, last + 3);
}

void RouteEditor::RemoveInside(double from, double to) {
    const auto inside = [from, to](const AcGePoint2d& point) {
        return point.x - from > kSameStation && to - point.x > kSameStation;
    };
    if (!m_forward) {
        RemoveWhere(m_route, inside);
        return;
    }
    const AcGePoint2d* begin = m_route.asArrayPtr();
    const AcGePoint2d* end = begin + m_route.length();
    const AcGePoint2d* first = std::partition_point(
        begin, end, [from](const AcGePoint2d& point) { return !(point.x - from > kSameStation); });
    const AcGePoint2d* past = std::partition_point(
        begin, end, [to](const AcGePoint2d& point) { return to - point.x > kSameStation; });
    if (first < past)
        m_route.removeSubArray(static_cast<int>(first - begin), static_cast<int>(past - begin) - 1);
}

void RouteEditor::RemoveOutside(double from, double to) {
    RemoveWhere(m_route, [from, to](const AcGePoint2d& point) {
        return from - point.x > kSameStation || point.x - to > kSameStation;
    });
}

std::pair<int, int> RouteEditor::PiecesAt(double station) const {
    // The stations' distances to the station grow along a forward route, so the points near
    // it are one run, with the points well before it ahead and those well after it behind.
    const AcGePoint2d* begin = m_route.asArrayPtr();
    const AcGePoint2d* end = begin + m_route.length();
    const AcGePoint2d* near = std::partition_point(begin, end, [station](const AcGePoint2d& point) {
        return point.x - station <= -kSameStation;
    });
    const AcGePoint2d* after = std::partition_point(near, end, [station](const AcGePoint2d& point) {
        return point.x - station < kSameStation;
    });
    // The pieces ending or starting at a near point, or the one piece across the station.
    return {std::max(static_cast<int>(near - begin) - 1, 0),
            std::min(static_cast<int>(after - begin) - 1, m_route.length() - 2)};
}

void RouteEditor::SetOnPiece(int piece, double station, const double* mark) {
    const AcGePoint2d from = m_route[piece];
    const AcGePoint2d to = m_route[piece + 1];
    if (mark != nullptr && std::abs(from.x - station) < kSameStation) {
        m_route[piece] = AcGePoint2d(station, *mark);
    } else if (mark != nullptr && std::abs(to.x - station) < kSameStation) {
        m_route[piece + 1] = AcGePoint2d(station, *mark);
    } else if (station - from.x >= kSameStation && to.x - station >= kSameStation) {
        // Nearer an end, that end already stands at the station: a second point a rounding
        // away would make a step of the pipe there once one of the two takes a mark.
        const double level = mark != nullptr
                                 ? *mark
                                 : from.y + (to.y - from.y) * (station - from.x) / (to.x - from.x);
        m_route.insertAt(piece + 1, AcGePoint2d(station, level));
    }
}

bool RouteEditor::RunsForward(int first, int last) const {
    first = std::max(first, 0);
    last = std::min(last, m_route.length() - 1);
    for (int i = first; i <= last; ++i) {
        if (!std::isfinite(m_route[i].x)) return false;
        if (i < last && !(m_route[i].x <= m_route[i + 1].x)) return false;
    }
    return true;
}

}  // namespace wl::profile
