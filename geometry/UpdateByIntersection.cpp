#include "geometry/UpdateByIntersection.h"

#include <omp.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>

#include "geometry/Polyline3d.h"
#include "geometry/imp/Polyline3dIntersectCommon.h"

namespace kest::geometry {
namespace {

using Profiles = std::vector<std::optional<CommonLineProfile>>;

// Each polyline's vertex list along the common line, prepared once for all of its pairs; none
// for a polyline whose crossings cannot be looked for. The polylines are only read (their
// caches are filled) and each iteration writes its own entry.
Profiles PrepareProfiles(const std::vector<CPolyline3d*>& lines, const ILineServices& line) {
    Profiles profiles(lines.size());
    const auto n = static_cast<std::int64_t>(lines.size());
#pragma omp parallel for schedule(static)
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

// The pair list (0,1), (0,2), ..., (n-2,n-1) is walked by item number without being stored:
// this is where pair k sits.
struct PairCursor {
    std::int64_t n;
    std::int32_t first = 0;
    std::int32_t second = 1;

    PairCursor(std::int64_t count, std::int64_t item) : n(count) {
        std::int64_t rowStart = 0;
        while (item >= rowStart + (n - 1 - first)) rowStart += n - 1 - first++;
        second = static_cast<std::int32_t>(first + 1 + (item - rowStart));
    }
    void next() {
        if (++second == n) second = ++first + 1;
    }
};

// The crossings of every pair that has any, in pair-list order. Each thread takes one
// contiguous block of items and keeps its own list; the blocks are joined in item order.
std::vector<IntersectionPair> FindPairCrossings(const Profiles& profiles,
                                                const ILineServices& line) {
    const auto n = static_cast<std::int64_t>(profiles.size());
    const std::int64_t items = n * (n - 1) / 2;
    const int threadCount = omp_get_max_threads();
    std::vector<std::vector<IntersectionPair>> perThread(static_cast<std::size_t>(threadCount));
#pragma omp parallel num_threads(threadCount)
    {
        const std::int64_t threads = omp_get_num_threads();
        const std::int64_t thread = omp_get_thread_num();
        const std::int64_t begin = items * thread / threads;
        const std::int64_t end = items * (thread + 1) / threads;
        std::vector<IntersectionPair>& found = perThread[static_cast<std::size_t>(thread)];
        if (begin < end) {
            PairCursor pair(n, begin);
            for (std::int64_t k = begin; k < end; ++k, pair.next()) {
                const auto& a = profiles[static_cast<std::size_t>(pair.first)];
                const auto& b = profiles[static_cast<std::size_t>(pair.second)];
                if (!a || !b || !CommonLineProfilesMeet(*a, *b)) continue;
                IntersectionPair item{pair.first, pair.second, {}};
                CrossCommonLineProfiles(*a, *b, line, item.points);
                if (!item.points.empty()) found.push_back(std::move(item));
            }
        }
    }
    std::vector<IntersectionPair> all;
    for (std::vector<IntersectionPair>& found : perThread) {
        std::move(found.begin(), found.end(), std::back_inserter(all));
    }
    return all;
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
