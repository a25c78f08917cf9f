/*
 * Places the vertices of two lines on each other by distance, then cuts each line into stretches
 * between neighbouring records and tests whether each stretch lies on the other line. The
 * constructor collects each line's own vertices, MatchLines adds the other line's vertices and
 * orders the records, and BuildRanges turns neighbours into ranges and joins equal ones. Records
 * point into the helper's point lists and ranges point at the records, so neither may be rebuilt
 * while ranges are in use.
 */
#include "geometry/polyline2d/DiffPolyHelper.h"

#include <algorithm>
#include <cmath>

#include "geometry/polyline2d/LineServices.h"

namespace kest::geometry {

namespace {

using Vertex = CDiffPolyHelper::CDiffPolyHelperVertex;
using Records = std::vector<std::shared_ptr<Vertex>>;
using Range = CDiffPolyHelper::Range;

double globalTolerance() { return CContext::gTol.equalPoint(); }

void addOwnRecords(const ILineServices& line, std::int32_t source, std::vector<CPoint2d>& points,
                   Records& records) {
    const unsigned count = line.GetVertexCount();
    // Returning early leaves the records empty, which MatchLines later reports as failure.
    if (count <= 1) return;
    // Filled once at full size: the records point into this list.
    points.reserve(count);
    line.GetPoints(points);
    std::vector<double> distances;
    if (!line.GetDistances(distances)) return;
    records.reserve(distances.size());
    for (std::size_t i = 0; i < distances.size() && i < points.size(); ++i) {
        records.push_back(std::make_shared<Vertex>(Vertex{&points[i], distances[i], source}));
    }
}

void addForeignRecords(const ILineServices& line, const std::vector<CPoint2d>& foreign,
                       std::int32_t source, Records& records) {
    records.reserve(records.size() + foreign.size());
    for (const CPoint2d& point : foreign) {
        double distance = 0.0;
        // The distance is measured along `line`, though the point belongs to the other line's
        // list. A point that is not on `line` gets no record.
        if (line.GetDistAtPoint(point, distance, CContext::gTol)) {
            records.push_back(std::make_shared<Vertex>(Vertex{&point, distance, source}));
        }
    }
}

// Sorted by distance; where two records coincide the line's own vertex gives way to the
// other line's, and of two own vertices the earlier goes.
void sortAndThin(Records& records, std::int32_t foreign) {
    // Stable, so at equal distances own records, which were added first, stay ahead of foreign
    // ones.
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a->distance < b->distance; });
    // Records are only marked here and erased after the loop, so the indices stay valid. With an
    // own and a foreign record both at distance 5, only the foreign one is left.
    for (std::size_t i = 1; i < records.size(); ++i) {
        Vertex& earlier = *records[i - 1];
        Vertex& later = *records[i];
        if (std::fabs(later.distance - earlier.distance) >= globalTolerance()) continue;
        if (earlier.source == foreign) {
            if (later.source != foreign) later.source = Vertex::kRemoved;
        } else {
            earlier.source = Vertex::kRemoved;
        }
    }
    std::erase_if(records, [](const auto& r) { return r->source == Vertex::kRemoved; });
}

bool isCoincident(const Range& range, const ILineServices& self, std::int32_t own,
                  const ILineServices& other) {
    // Only own vertices need the test: a foreign one comes from the other line and got its record
    // by lying on this one.
    const auto leaves = [&](const Vertex& v) {
        return v.source == own && !other.IsOn(*v.point, CContext::gTol);
    };
    if (leaves(*range.from) || leaves(*range.to)) return false;
    CPoint2d middle;
    // Two ends on the other line do not prove that the stretch between them runs there, as when
    // one line cuts across a bend of the other, so the middle is tested too. Own ends at distances
    // 2 and 6 give the point at 4; with a foreign end the middle is found from the two points
    // instead.
    const bool made =
        range.from->source == own && range.to->source == own
            ? self.GetPointAtDist((range.from->distance + range.to->distance) * 0.5, middle)
            : self.GetMiddlePoint(*range.from->point, *range.to->point, middle);
    return made && other.IsOn(middle, CContext::gTol);
}

std::vector<Range> buildRanges(const Records& records, const ILineServices& self, std::int32_t own,
                               const ILineServices& other) {
    std::vector<Range> ranges;
    for (std::size_t i = 1; i < records.size(); ++i) {
        Range range{records[i - 1].get(), records[i].get(), false};
        range.coincident = isCoincident(range, self, own, other);
        ranges.push_back(range);
    }
    std::vector<Range> merged;
    for (const Range& range : ranges) {
        // Coincident 0 to 2 and 2 to 5 followed by a difference 5 to 9 become 0 to 5 and 5 to 9.
        if (!merged.empty() && merged.back().coincident == range.coincident &&
            std::fabs(merged.back().to->distance - range.from->distance) < globalTolerance()) {
            merged.back().to = range.to;
        } else {
            merged.push_back(range);
        }
    }
    return merged;
}

}  // namespace

CInterval CDiffPolyHelper::Range::GetInterval() const {
    return CInterval(from->distance, to->distance, globalTolerance());
}

CDiffPolyHelper::CDiffPolyHelper(const ILineServices& first, const ILineServices& second)
    : m_first(&first), m_second(&second) {
    addOwnRecords(first, Vertex::kFirst, m_firstPoints, m_firstRecords);
    addOwnRecords(second, Vertex::kSecond, m_secondPoints, m_secondRecords);
}

// Call it once per helper: another call would append the foreign records again. The foreign
// vertices are taken from the point lists, not the records, so filling the first line does not
// affect the second.
bool CDiffPolyHelper::MatchLines() {
    if (m_firstRecords.empty()) return false;
    addForeignRecords(*m_first, m_secondPoints, Vertex::kSecond, m_firstRecords);
    if (m_secondRecords.empty()) return false;
    addForeignRecords(*m_second, m_firstPoints, Vertex::kFirst, m_secondRecords);
    sortAndThin(m_firstRecords, Vertex::kSecond);
    sortAndThin(m_secondRecords, Vertex::kFirst);
    return true;
}

bool CDiffPolyHelper::BuildRanges() {
    // Relies on the order made by MatchLines, since each range joins two neighbouring records.
    // Fewer than two records give no ranges.
    m_firstRanges = buildRanges(m_firstRecords, *m_first, Vertex::kFirst, *m_second);
    m_secondRanges = buildRanges(m_secondRecords, *m_second, Vertex::kSecond, *m_first);
    return true;
}

}  // namespace kest::geometry
