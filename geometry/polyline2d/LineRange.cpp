/*
 * Looks up both end points on the given line at every call and stores no distance, so the results
 * follow later edits of the line.
 */
#include "geometry/polyline2d/LineRange.h"

#include "geometry/polyline2d/LineServices.h"

namespace kest::geometry {

double LineRange2d::GetLength(const ILineServices& line) const {
    double start = 0.0;
    double end = 0.0;
    if (!line.GetDistAtPoint(m_start, start, CContext::gTol) ||
        !line.GetDistAtPoint(m_end, end, CContext::gTol)) {
        // A range with coinciding ends gives 0 too, so 0 alone does not show a point off the line.
        return 0.0;
    }
    return end - start;
}

bool LineRange2d::IsOn(const ILineServices& line, double distance) const {
    double start = 0.0;
    double end = 0.0;
    return line.GetDistAtPoint(m_start, start, CContext::gTol) &&
           line.GetDistAtPoint(m_end, end, CContext::gTol) && start <= distance && distance <= end;
}

}  // namespace kest::geometry
