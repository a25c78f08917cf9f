#pragma once
// The trace segments of a collection by their boxes, in an R-tree, so that the crossing test
// of a stored segment, the merge pass's look for a segment's neighbours and the look-ups by
// point read the segments about it instead of every segment. The collection tells it of every store
// and erase; it holds what it files, so that a segment it was not told of going can still be asked
// about.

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
    using Pointer = std::shared_ptr<CTraceSegmentObject>;

    CTraceSegmentBoxes();
    ~CTraceSegmentBoxes();
    CTraceSegmentBoxes(const CTraceSegmentBoxes&) = delete;
    CTraceSegmentBoxes& operator=(const CTraceSegmentBoxes&) = delete;

    // Takes in the segments appended to the collection since: those at its end not held yet.
    void CatchUp(const std::vector<Pointer>& objects);
    // The segment's ends may have changed; one not taken in yet is left to CatchUp.
    void Follow(const CTraceSegmentObject& segment);
    // The segment left the collection.
    void Remove(const CTraceSegmentObject& segment);
    // The collection was filled anew: everything is taken in again when next asked.
    void Forget();
    // The segments, in no set order, that may lie within the crossing slack of the box of the
    // two points widened by `margin`, or that may hold a point of it: each segment's box is
    // widened by its slack and by how far aside its point test reaches. Segments with an end
    // that is no finite number are never offered.
    std::vector<CTraceSegmentObject*> Meeting(const AcGePoint2d& a, const AcGePoint2d& b,
                                              double margin = 0.0) const;

private:
    // The tree and each segment's filed box, out of this header: the tree's library is large.
    struct Index;
    std::unique_ptr<Index> m_index;
};

}  // namespace wl::plan
