#include "warmline/profile-trace/StationCarry.h"

#include <algorithm>
#include <cmath>

namespace wl::profile {

namespace {

// A vertex that moved less than this along the route kept its station.
constexpr double kSame = 1e-6;

bool Same(double a, double b) { return std::abs(a - b) < kSame; }

}  // namespace

CStationCarry::CStationCarry(const std::vector<double>& oldLegs,
                             const std::vector<double>& newStations) {
    if (newStations.size() != oldLegs.size() + 1 || oldLegs.empty()) return;
    m_old = VertexStations(oldLegs);
    m_new = newStations;
    m_moves = !Same(m_old.back(), m_new.back());
}

std::size_t CStationCarry::LegOf(double station) const {
    // The first leg ending at or past the station; beyond the path's end, the last.
    const auto end = std::lower_bound(m_old.begin() + 1, m_old.end() - 1, station);
    return static_cast<std::size_t>(end - m_old.begin()) - 1;
}

double CStationCarry::operator()(double station) const {
    if (!m_moves) return station;
    const std::size_t leg = LegOf(station);
    const double from = m_old[leg];
    const double to = m_old[leg + 1];
    if (Same(m_new[leg], from) && Same(m_new[leg + 1], to)) return station;
    // A vertex lands on its new station exactly, where the route breaks.
    if (Same(station, from)) return m_new[leg];
    if (Same(station, to)) return m_new[leg + 1];
    if (!(to - from > 0.0)) return m_new[leg];
    return m_new[leg] + (station - from) / (to - from) * (m_new[leg + 1] - m_new[leg]);
}

std::vector<double> VertexStations(const std::vector<double>& legs) {
    std::vector<double> stations{0.0};
    for (double leg : legs) stations.push_back(stations.back() + leg);
    return stations;
}

}  // namespace wl::profile
