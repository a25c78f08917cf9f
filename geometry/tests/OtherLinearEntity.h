#pragma once
// A straight entity of the kind no library class reports, built on the segment's
// implementation so that its points and its evaluation work.

#include <memory>

#include "geometry/curves/LinearEntity2d.h"
#include "geometry/curves/imp/ImpLineSegment2d.h"

namespace kest::geometry::test {

class OtherLinearEntity : public CLinearEntity2d {
public:
    OtherLinearEntity(const CPoint2d& start, const CPoint2d& end) {
        replaceImp(std::make_unique<CImpLineSegment2d>(start, end));
        imp().setKind(KeGe::kLinearEnt2dOther);
    }
};

}  // namespace kest::geometry::test
