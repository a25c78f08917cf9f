#include "warmline/plan-commands/marks/CollectedMarks.h"

#include <algorithm>
#include <memory>

#include "geometry/core/Tol.h"
#include "platform/db/entities/Polyline.h"
#include "platform/ed/Input.h"
#include "plinth/database/Layers.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/interact/PointPrompts.h"

namespace wl::plan {

void SplitMarksBySurface(const std::vector<dtm::MarkPoint>& marks, AcArray<AcGePoint3d>& black,
                         AcArray<AcGePoint3d>& red) {
    for (const dtm::MarkPoint& mark : marks) (mark.isProject ? red : black).append(mark.point);
}

AcGePoint2dArray MarkProfileVertices(const AcArray<AcGePoint3d>& points, const AcGePoint2d& base,
                                     double shift) {
    AcGePoint2dArray vertices;
    double walked = 0.0;
    for (int i = 0; i < points.length(); ++i) {
        if (i > 0)
            walked += AcGePoint2d(points[i].x, points[i].y)
                          .distanceTo(AcGePoint2d(points[i - 1].x, points[i - 1].y));
        vertices.append(AcGePoint2d(base.x + walked, base.y - shift + points[i].z - points[0].z));
    }
    return vertices;
}

void DrawMarkProfileLine(const AcArray<AcGePoint3d>& points, const AcGePoint2d& base, double shift,
                         const CString& layer, int colour) {
    if (points.length() < 2) return;
    AcDbObjectId layerId;
    if (cmnAcadDB::createLayer(layer, layerId) != Acad::eOk) return;
    auto line = std::make_unique<AcDbPolyline>();
    const AcGePoint2dArray vertices = MarkProfileVertices(points, base, shift);
    for (int i = 0; i < vertices.length(); ++i)
        line->addVertexAt(static_cast<unsigned int>(i), vertices[i]);
    line->setLayer(layerId);
    line->setColorIndex(static_cast<Adesk::UInt16>(colour));
    AcDbObjectId id;
    // Appended, the drawing owns and has closed it.
    if (cmnAcadDB::addToUcsModelSpace(line.get(), id) == Acad::eOk) line.release();
}

void DrawCollectedMarks(const std::vector<dtm::MarkPoint>& marks) {
    AcGePoint2d base;
    if (cmnAcadDB::GetPointUcs(base, L"\nУкажите точку: ") != RTNORM) return;
    AcArray<AcGePoint3d> black;
    AcArray<AcGePoint3d> red;
    SplitMarksBySurface(marks, black, red);
    // The black line is lifted onto the red one's datum, whose first mark the base stands for.
    const double shift = red.length() >= 2 && black.length() >= 2 ? red[0].z - black[0].z : 0.0;
    DrawMarkProfileLine(red, base, 0.0, kRedResultLayer, 1);
    DrawMarkProfileLine(black, base, shift, kBlackResultLayer, 256);
}

std::vector<dtm::MarkPoint> WithoutRepeats(const std::vector<dtm::MarkPoint>& marks) {
    AcGeTol tolerance;
    tolerance.setEqualPoint(kest::geometry::CContext::gTol.equalPoint());
    std::vector<dtm::MarkPoint> kept;
    for (const dtm::MarkPoint& mark : marks) {
        const bool repeated = std::any_of(kept.begin(), kept.end(), [&](const auto& earlier) {
            return earlier.point.isEqualTo(mark.point, tolerance);
        });
        if (!repeated) kept.push_back(mark);
    }
    return kept;
}

}  // namespace wl::plan
