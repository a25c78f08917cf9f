/*
 * Copies a line into a CPolyline, whole or vertex by vertex, and creates empty lines by type
 * number.
 */
#include "geometry/polyline2d/LineFactory.h"

#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"

namespace kest::geometry {

void ToPolyline2d(CPolyline& target, const ILineServices& source) {
    if (source.GetType() == ILineServices::kPolyline) {
        // A source that reports kPolyline without being a CPolyline leaves the target as it was.
        if (const auto* polyline = dynamic_cast<const CPolyline*>(&source)) target = *polyline;
        return;
    }
    ILineServices& out = target;
    out.Clear();
    for (unsigned i = 0; i < source.GetVertexCount(); ++i) {
        CPoint2d point(0, 0);
        double bulge = 0.0;
        source.GetPointAt(i, point);
        source.GetBulgeAtPoint(point, bulge, CContext::gTol);
        // Vertices go in without recalculation; the single Recalc after the loop brings the
        // derived numbers up to date.
        out.AddVertex(point, bulge, false);
    }
    out.Recalc();
}

bool CreateLineOfType(int type, ILineServices*& line) {
    if (type == ILineServices::kPolyline) {
        line = new CPolyline();
    } else if (type == ILineServices::kSegmentLine) {
        line = new CSegmentLine2d();
    } else {
        return false;
    }
    return true;
}

}  // namespace kest::geometry
