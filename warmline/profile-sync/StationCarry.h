#pragma once
// The stations of a profile's old path carried onto the route as the plan has it now, once the
// route is longer or shorter than the path: each leg of the path keeps its share of what lies
// on it, a station a third along an old leg lying a third along the new one, and a leg whose
// ends kept their stations keeps its stations. A route of the path's length, or one whose
// vertices are not the path's, keeps every station as it was.

#include <cstddef>
#include <vector>

namespace wl::sync {

class CStationCarry {
public:
    // The old path by its legs' lengths, the new route by its vertices' stations.
    CStationCarry(const std::vector<double>& oldLegs, const std::vector<double>& newStations);

    // Whether any station moves.
    bool Moves() const { return m_moves; }
    double operator()(double station) const;

private:
    std::size_t LegOf(double station) const;

    std::vector<double> m_old;
    std::vector<double> m_new;
    bool m_moves = false;
};

}  // namespace wl::sync
