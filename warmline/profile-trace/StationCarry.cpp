#include "warmline/profile-trace/StationCarry.h"

#include <algorithm>
#include <cmath>

namespace wl::profile {

namespace {

// A vertex that moved less than this along the route kept its station.
constexpr double kSame = 1e-6;

bool Same(double a, double b) { return std::abs(a - b) < kSame; }

}  // namespace

CStationCarry::CStationCarry(const std::vector<double>& fromLegs,
                             const std::vector<double>& ontoStations) {
    if (ontoStations.size() != fromLegs.size() + 1 || fromLegs.empty()) return;
    m_from = VertexStations(fromLegs);
    m_onto = ontoStations;
    m_moves = !Same(m_from.back(), m_onto.back());
}

std::size_t CStationCarry::LegOf(double station) const {
    // The first leg ending at or past the station; beyond the path's end, the last.
    const auto end = std::lower_bound(m_from.begin() + 1, m_from.end() - 1, station);
    return static_cast<std::size_t>(end - m_from.begin()) - 1;
}

double CStationCarry::operator()(double station) const {
    if (!m_moves) return station;
    const std::size_t leg = LegOf(station);
    const double from = m_from[leg];
    const double to = m_from[leg + 1];
    if (Same(m_onto[leg], from) && Same(m_onto[leg + 1], to)) return station;
    // A vertex lands on its new station exactly, where the route breaks.
    if (Same(station, from)) return m_onto[leg];
    if (Same(station, to)) return m_onto[leg + 1];
    if (!(to - from > 0.0)) return m_onto[leg];
    return m_onto[leg] + (station - from) / (to - from) * (m_onto[leg + 1] - m_onto[leg]);
}

std::vector<double> VertexStations(const std::vector<double>& legs) {
    std::vector<double> stations{0.0};
    for (double leg : legs) stations.push_back(stations.back() + leg);
    return stations;
}

std::vector<double> LegLengths(const std::vector<double>& stations) {
    std::vector<double> legs;
    for (std::size_t at = 1; at < stations.size(); ++at)
        legs.push_back(stations[at] - stations[at - 1]);
    return legs;
}

}  // namespace wl::profile
