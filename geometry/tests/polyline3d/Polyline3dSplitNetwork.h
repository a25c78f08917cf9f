#pragma once
// A generated set of profiles over pieces of one street-corner trace, for the splitting tests.

#include <cstdint>
#include <vector>

#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"

namespace kest::geometry::test {

// A fixed sequence of numbers in [0, 1), the same on every platform.
class Sequence {
public:
    double next() {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 11) / 9007199254740992.0;
    }

private:
    std::uint64_t m_state = 12345;
};

// A trace turning at street corners, and profiles over pieces of it that cross, touch and
// share stretches.
struct Network {
    std::vector<CPoint2d> corners;
    std::vector<CPolyline3d> lines;
};

// The trace has `corners` corners; each profile starts among all but the last 20.
inline Network MakeNetwork(int lineCount, int corners = 60) {
    Sequence random;
    Network net;
    for (int i = 0; i < corners; ++i) {
        net.corners.emplace_back(20.0 * ((i + 1) / 2), 20.0 * (i / 2));
    }
    for (int k = 0; k < lineCount; ++k) {
        const auto from = static_cast<std::ptrdiff_t>(random.next() * (corners - 20));
        const std::ptrdiff_t to = from + 4 + static_cast<std::ptrdiff_t>(random.next() * 15);
        const CSegmentLine2d plan(
            std::vector<CPoint2d>(net.corners.begin() + from, net.corners.begin() + to + 1));
        CPolyline3d line(plan);
        const double length = plan.GetLength();
        const int marks = 3 + static_cast<int>(random.next() * 12);
        for (int m = 0; m <= marks; ++m) {
            // Whole heights at even steps, so that profiles also meet at vertices and share
            // stretches.
            line.Append(DistMark(length * m / marks, static_cast<int>(random.next() * 8)));
        }
        net.lines.push_back(line);
    }
    return net;
}

}  // namespace kest::geometry::test
