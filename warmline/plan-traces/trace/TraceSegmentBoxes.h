#pragma once
// The trace segments of a collection by their boxes, in an R-tree, so that the crossing test
// of a new segment reads the segments about it instead of every segment. The collection tells
// it of every store; an erase shifts the positions, and everything is taken in again.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/ge/Point2d.h"

namespace wl::plan {

class CTraceSegmentObject;

// How far apart two segments may lie and still be taken to meet: a few units in the last
// place of the largest coordinate.
inline double CrossingSlack(double magnitude) { return 1e-9 + 1e-12 * magnitude; }

class CTraceSegmentBoxes {
public:
    CTraceSegmentBoxes();
    ~CTraceSegmentBoxes();
    CTraceSegmentBoxes(const CTraceSegmentBoxes&) = delete;
    CTraceSegmentBoxes& operator=(const CTraceSegmentBoxes&) = delete;

    // Takes in the segments appended to the collection since the last call.
    void CatchUp(const std::vector<std::shared_ptr<CTraceSegmentObject>>& objects);
    // The segment's ends may have changed; one not taken in yet is left to CatchUp.
    void Follow(const CTraceSegmentObject& segment);
    // Positions in the collection shifted: everything is taken in again when next asked.
    void Forget();
    // The collection positions, ascending, of the segments that may lie within the crossing
    // slack of the segment between the two points: each box is widened by its own slack.
    // Segments with an end that is no finite number are never offered.
    std::vector<std::size_t> Meeting(const AcGePoint2d& start, const AcGePoint2d& end) const;

private:
    // The tree and each segment's filed box, out of this header: the tree's library is large.
    struct Index;
    std::unique_ptr<Index> m_index;
    std::size_t m_taken = 0;
};

}  // namespace wl::plan
