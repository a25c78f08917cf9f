/*
 * Supplies the order and near-equality by which collected marks are sorted and thinned.
 */
#include "terrain/marks/MarkPoint.h"

namespace dtm {

bool MarkPoint::operator==(const MarkPoint& other) const {
    return point.distanceTo(other.point) < 1e-6 && isProject == other.isProject;
}

// Marks of one ground kind at equal stations tie, whatever their positions, so std::sort may leave
// them in any order.
bool MarkPoint::operator<(const MarkPoint& other) const {
    if (isProject != other.isProject) return !isProject;
    return station < other.station;
}

}  // namespace dtm
