// The helpers that work on ground lines without a profile: the horizon and terrain lines.

#include <cmath>
#include <cstdint>
#include <limits>

#include "profile/info/ProfInfo.h"

namespace {

// Marks below this are left out of the search for the lowest one.
constexpr double kLowestUsableMark = -1000000.0;

}  // namespace

bool CProfInfo::CalcHorizon(const ProfLineMap& red, const ProfLineMap& black, double& horizon,
                            const double& reserve) {
    double lowest = std::numeric_limits<double>::max();
    for (const ProfLineMap* lines : {&red, &black})
        for (const auto& [lineName, line] : *lines)
            for (const auto& [point, bulge] : line.GetVertexes())
                if (point.y >= kLowestUsableMark && point.y < lowest) lowest = point.y;
    // No usable mark was found: the horizon keeps the caller's value, and the result is still
    // true.
    if (lowest == std::numeric_limits<double>::max()) return true;
    // Drops the fraction: a lowest mark of 123.7 less a reserve of 2 is 121.7 and gives 121.
    horizon = static_cast<double>(static_cast<std::int32_t>(std::trunc(lowest - reserve)));
    return true;
}

// Lays the points out by running plan distance, heights left out of it, and replaces a line
// already stored under the name. Fewer than two points change nothing.
void CProfInfo::Dtm2Prof(const CString& name, const AcArray<AcGePoint3d>& points,
                         const double& scale, ProfLineMap& lines) {
    if (points.length() < 2) return;
    geometry::polyline2d line;
    double along = 0.0;
    for (int i = 0; i < points.length(); ++i) {
        if (i > 0)
            along += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
        line.AddVertex(AcGePoint2d(along / scale / 1000.0, points[i].z / scale / 1000.0), 0.0);
    }
    lines[name] = line;
}
