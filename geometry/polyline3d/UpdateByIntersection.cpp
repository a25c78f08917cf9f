#include "geometry/polyline3d/UpdateByIntersection.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/imp/ProfileCrossingSearch.h"

namespace kest::geometry {
namespace {

using Profiles = std::vector<std::optional<CommonLineProfile>>;

// Below this many polylines one thread prepares them faster than a team.
constexpr std::size_t kThreadedFrom = 1000;

// Each polyline's vertex list along the common line, prepared once for all of its pairs; none
// for a polyline whose crossings cannot be looked for. The polylines are only read (their
// caches are filled) and each iteration writes its own entry.
Profiles PrepareProfiles(const std::vector<CPolyline3d*>& lines, const ILineServices& line) {
    Profiles profiles(lines.size());
    const auto n = static_cast<std::int64_t>(lines.size());
#pragma omp parallel for schedule(static) if (lines.size() >= kThreadedFrom)
    for (std::int64_t i = 0; i < n; ++i) {
        const CPolyline3d& polyline = *lines[static_cast<std::size_t>(i)];
        double start = 0.0;
        std::vector<CPolyline3d::Vertex> vertices;
        if (StartOnCommonLine(polyline, line, start) && polyline.GetPoints(vertices)) {
            profiles[static_cast<std::size_t>(i)] = MakeCommonLineProfile(vertices, start);
        }
    }
    return profiles;
}

// The crossings of every pair that has any, in pair-list order.
std::vector<IntersectionPair> FindPairCrossings(const Profiles& profiles,
                                                const ILineServices& line) {
    std::vector<const CommonLineProfile*> present;
    present.reserve(profiles.size());
    for (const auto& profile : profiles) present.push_back(profile ? &*profile : nullptr);
    return CrossAllCommonLineProfiles(present, line);
}

// Sorted by x, then y (both within the global tolerance), then z; then thinned.
void SortAndThinForInsertion(std::vector<CPoint3d>& points) {
    std::stable_sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end(),
                             [](const CPoint3d& kept, const CPoint3d& next) {
                                 return kept.isEqualTo(next, CContext::gTol);
                             }),
                 points.end());
}

// Inserts every point; when one is refused the polyline is put back as it was.
bool InsertPoints(CPolyline3d& polyline, const std::vector<CPoint3d>& points) {
    const CPolyline3d before = polyline;
    for (const CPoint3d& p : points) {
        if (!polyline.InsertVertexOnLine(p, CContext::gTol)) {
            polyline = before;
            polyline.CreateCache();
            return false;
        }
    }
    polyline.CreateCache();
    return true;
}

}  // namespace

bool UpdateByIntersection(const std::vector<CPolyline3d*>& lines,
                          std::vector<CPolyline3d*>& changed, const ILineServices* line) {
    if (lines.empty()) return false;
    // Without a common line no two polylines can be placed side by side, so none meet.
    if (!line) return true;
    for (CPolyline3d* polyline : lines) polyline->CreateCache();
    const std::vector<IntersectionPair> crossings =
        FindPairCrossings(PrepareProfiles(lines, *line), *line);
    // Every pair's points go to both of its polylines, in pair-list order.
    std::map<std::int32_t, std::vector<CPoint3d>> pointsOf;
    for (const IntersectionPair& pair : crossings) {
        for (const std::int32_t index : {pair.first, pair.second}) {
            std::vector<CPoint3d>& points = pointsOf[index];
            points.insert(points.end(), pair.points.begin(), pair.points.end());
        }
    }
    bool allInserted = true;
    for (auto& [index, points] : pointsOf) {
        SortAndThinForInsertion(points);
        CPolyline3d* polyline = lines[static_cast<std::size_t>(index)];
        if (InsertPoints(*polyline, points)) {
            changed.push_back(polyline);
        } else {
            allInserted = false;
        }
    }
    return allInserted;
}

}  // namespace kest::geometry
