/*
 * Works out small pieces of plan geometry for the model build: directions, turn angles, offsets,
 * stations with their marks, the supports lying on a segment and the extremes of mark groups. The
 * free functions keep no state, and the two station functions leave their output as it was when
 * they return false. CSupportsByAbscissa does hold state: its constructor sorts the supports by x
 * once, and OnSegment then reads only the stretch of that list the segment can reach.
 */
#include "warmline/plan-model/PlanPaths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/network/HeatMainSegment.h"
#include "model/network/graph/TraceGraph.h"
#include "model/network/records/SLSupportInfo.h"
#include "plinth/module/GeConversions.h"

namespace wl {

kest::geometry::CVector2d GetTraceDirection(const CTraceGraph& graph,
                                            const CHeatMainSegment& segment) {
    const kest::geometry::CPoint2d start = segment.GetStart();
    const kest::geometry::CPoint2d end = segment.GetEnd();
    const kest::geometry::CPoint2d middle((start.x + end.x) / 2, (start.y + end.y) / 2);
    kest::geometry::CVector2d direction;
    return graph.GetDirection(middle, direction) ? direction : segment.GetDirection();
}

double GetSignedAngleZ(const AcGeVector3d& from, const AcGeVector3d& to) {
    const double angle = from.angleTo(to, AcGeVector3d::kZAxis);
    // With a reference vector angleTo gives an angle from 0 up to 2π, so the upper half is shifted
    // down: 3π/2 becomes −π/2, while exactly π stays π.
    return angle > std::numbers::pi ? angle - 2 * std::numbers::pi : angle;
}

AcGePoint2d OffsetPointAlong(const AcGePoint2d& point, const AcGeVector2d& direction, double a,
                             double b, int scale) {
    // Only the heading of the direction counts, since normal() drops its length; a smaller than b
    // moves the point backwards. For a = 3, b = 1 and scale 500 the shift is 2 * 1000 / 500 = 4
    // drawing units.
    return point + direction.normal() * ((a - b) * 1000.0 / scale);
}

bool GetPathStation(const CWLDraft& draft, const AcGePoint2d& point, AcGePoint2d& station,
                    const geometry::polyline2d& path) {
    double distance = 0.0;
    if (!path.GetDistAtPoint(point, distance)) return false;
    station = AcGePoint2d(draft.DrawingToMeters(distance), 0.0);
    return true;
}

bool GetPathStationAndMark(CWLDraft& draft, const geometry::polyline2d& path,
                           const AcGePoint2d& point, AcGePoint2d& station) {
    double mark = 0.0;
    // The mark is read before the station is written, so a point without a mark leaves the station
    // untouched.
    if (!draft.GetMark(point, mark, true) && !draft.GetMark(point, mark, false)) return false;
    if (!GetPathStation(draft, point, station, path)) return false;
    // This has to follow GetPathStation, which sets y to 0.
    station.y = mark;
    return true;
}

// Keeps a reference to the vector and positions into it, so the vector must outlive this object
// and keep its order and size.
CSupportsByAbscissa::CSupportsByAbscissa(const std::vector<SLSupportInfo>& supports)
    : m_supports(supports) {
    m_byAbscissa.reserve(supports.size());
    // A support at no finite place lies on no segment.
    for (std::size_t i = 0; i < supports.size(); ++i)
        if (const kest::geometry::CPoint2d at = supports[i].GetPos();
            std::isfinite(at.x) && std::isfinite(at.y))
            m_byAbscissa.emplace_back(at.x, i);
    // A NaN abscissa would break the ordering std::sort relies on, hence the filter above.
    std::sort(m_byAbscissa.begin(), m_byAbscissa.end());
}

std::vector<std::size_t> CSupportsByAbscissa::OnSegment(const CHeatMainSegment& segment) const {
    // The segment accepts no point beyond its reach past its box.
    const kest::geometry::CPoint2d start = segment.GetStart();
    const kest::geometry::CPoint2d end = segment.GetEnd();
    const double reach = segment.GetPointReach();
    const double lowY = std::min(start.y, end.y) - reach;
    const double highY = std::max(start.y, end.y) + reach;
    const double highX = std::max(start.x, end.x) + reach;
    std::vector<std::size_t> on;
    // Position 0 in the search pair sorts before any entry of the same abscissa, so a support
    // exactly on the left limit is included. A segment from x = 10 to 20 with a reach of 0.5 reads
    // the entries from 9.5 to 20.5.
    for (auto it = std::lower_bound(m_byAbscissa.begin(), m_byAbscissa.end(),
                                    std::pair(std::min(start.x, end.x) - reach, std::size_t{0}));
         it != m_byAbscissa.end() && it->first <= highX; ++it) {
        const kest::geometry::CPoint2d at = m_supports[it->second].GetPos();
        if (at.y >= lowY && at.y <= highY && segment.HasPoint(at)) on.push_back(it->second);
    }
    return on;
}

void ExtendMarkRange(const GroundLines& groups, double& low, double& high) {
    for (const auto& [name, line] : groups)
        for (const auto& [vertex, bulge] : line.GetVertexes()) {
            low = std::min(low, vertex.y);
            high = std::max(high, vertex.y);
        }
}

void GetMarkRange(const GroundLines& natural, const GroundLines& design, double& low,
                  double& high) {
    // The range starts inside out so that the first mark sets both limits: marks 98.2 and 101.5
    // give low 98.2 and high 101.5. A result with low above high means there were no marks.
    low = 20000.0;
    high = -20000.0;
    ExtendMarkRange(natural, low, high);
    ExtendMarkRange(design, low, high);
}

bool CheckMarkGroups(const GroundLines& groups) {
    return std::all_of(groups.begin(), groups.end(), [](const auto& group) {
        // The length test also rejects a line whose marks all stand in one place.
        return group.second.GetVertexCount() >= 2 && group.second.GetLength() >= 1e-6;
    });
}

}  // namespace wl
