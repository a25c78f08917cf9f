#pragma once
// The stations of a profile's path carried onto another path of the same vertices, once the
// two differ in length (the route as the plan has it now, or back from it to the old path):
// each leg keeps its share of what lies on it, a station a third along a leg lying a third
// along the other, and a leg whose ends kept their stations keeps its stations. Paths of one
// length, or of other vertices, keep every station as it was.

#include <cstddef>
#include <vector>

namespace wl::profile {

class CStationCarry {
public:
    // Moves nothing.
    CStationCarry() = default;
    // The path carried from by its legs' lengths, the one carried onto by its vertices'
    // stations.
    CStationCarry(const std::vector<double>& fromLegs, const std::vector<double>& ontoStations);

    // Whether any station moves.
    bool Moves() const { return m_moves; }
    double operator()(double station) const;

private:
    std::size_t LegOf(double station) const;

    std::vector<double> m_from;
    std::vector<double> m_onto;
    bool m_moves = false;
};

// The stations of a path's vertices from its legs' lengths, the first at 0, and back.
std::vector<double> VertexStations(const std::vector<double>& legs);
std::vector<double> LegLengths(const std::vector<double>& stations);

}  // namespace wl::profile
