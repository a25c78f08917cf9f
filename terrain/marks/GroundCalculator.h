#pragma once
// The elevation at a plan point, interpolated between the ground marks of one kind that lie
// on a segment. The calculator reads the caller's marks at each query and copies none: the
// vector and its marks must outlive it.

#include <memory>
#include <vector>

#include "terrain/marks/GroundMark.h"

namespace dtm {

class GroundCalculator {
public:
    explicit GroundCalculator(const std::vector<const CGroundMark*>& marks);
    ~GroundCalculator();
    // Refers to the other's vector afterwards.
    GroundCalculator& operator=(const GroundCalculator& other);

    // The first surface in name order with two marks of `type` on the segment from `from`
    // to `to` that enclose `pnt` decides, by linear interpolation of plan distance. Without
    // marks of the type there `mark` is left as it was; otherwise it receives the result, the
    // most negative double when there is none, and the answer is whether it is above -19999.
    bool GetMark(const AcGePoint2d& pnt, double& mark, int type, const AcGePoint2d& from,
                 const AcGePoint2d& to) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace dtm
