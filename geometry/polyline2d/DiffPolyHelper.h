#pragma once
// Compares two plan lines and divides each into ranges along its own length where it runs on
// the other line (coincident) and where it leaves it (difference). Works on vertices only:
// each line's own vertices plus the other line's vertices that lie on it.
//
// Use: construct, MatchLines, then (when it succeeded) BuildRanges, then read the ranges. The
// lines must outlive the helper and must not change meanwhile.

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/core/Interval.h"
#include "geometry/core/Point2d.h"

namespace kest::geometry {

class ILineServices;

class CDiffPolyHelper {
public:
    // A vertex placed on one line.
    struct CDiffPolyHelperVertex {
        enum Source : std::int32_t { kFirst = 0, kSecond = 1, kRemoved = 2 };

        const CPoint2d* point;  // into one of the helper's vertex lists
        double distance;        // along the line that holds the record
        std::int32_t source;    // which line the vertex comes from
    };

    struct Range {
        const CDiffPolyHelperVertex* from = nullptr;
        const CDiffPolyHelperVertex* to = nullptr;
        bool coincident = false;

        bool IsDifference() const { return !coincident; }
        // From the start's distance to the end's, with the global equal-point tolerance.
        CInterval GetInterval() const;
    };

    CDiffPolyHelper(const ILineServices& first, const ILineServices& second);

    // False when either line has no vertices of its own to compare (fewer than two, or no
    // distances).
    bool MatchLines();
    bool BuildRanges();
    const std::vector<Range>& GetFirstRanges() const { return m_firstRanges; }
    const std::vector<Range>& GetSecondRanges() const { return m_secondRanges; }

private:
    using Records = std::vector<std::shared_ptr<CDiffPolyHelperVertex>>;

    const ILineServices* m_first;
    const ILineServices* m_second;
    std::vector<CPoint2d> m_firstPoints;
    std::vector<CPoint2d> m_secondPoints;
    Records m_firstRecords;
    std::vector<Range> m_firstRanges;
    Records m_secondRecords;
    std::vector<Range> m_secondRanges;
};

}  // namespace kest::geometry
