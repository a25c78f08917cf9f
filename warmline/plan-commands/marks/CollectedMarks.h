#pragma once
// The marks collected from the surfaces drawn as two profile lines from a picked base point:
// the design surface's in red, the existing one's by layer, both on one height datum.

#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"
#include "terrain/marks/MarkPoint.h"

namespace wl::plan {

inline constexpr const wchar_t* kRedResultLayer = L"КРАСНАЯ_ПОВЕРХНОСТЬ_РЕЗУЛЬТАТ";
inline constexpr const wchar_t* kBlackResultLayer = L"ЧЕРНАЯ_ПОВЕРХНОСТЬ_РЕЗУЛЬТАТ";

// The marks' points by surface, each in the marks' order.
void SplitMarksBySurface(const std::vector<dtm::MarkPoint>& marks, AcArray<AcGePoint3d>& black,
                         AcArray<AcGePoint3d>& red);

// The profile line's vertices: the first at (base.x, base.y - shift), each next one further
// right by the plan distance walked and higher by its rise over the first point.
AcGePoint2dArray MarkProfileVertices(const AcArray<AcGePoint3d>& points, const AcGePoint2d& base,
                                     double shift);

// A polyline of those vertices on the layer (made when missing) in the colour, added from the
// current user coordinate system; nothing for fewer than two points.
void DrawMarkProfileLine(const AcArray<AcGePoint3d>& points, const AcGePoint2d& base, double shift,
                         const CString& layer, int colour);

// "\nУкажите точку: " for the base point, then both lines; nothing drawn without a point.
void DrawCollectedMarks(const std::vector<dtm::MarkPoint>& marks);

// The marks in order, each left out whose 3D point equals one kept before it.
std::vector<dtm::MarkPoint> WithoutRepeats(const std::vector<dtm::MarkPoint>& marks);

}  // namespace wl::plan
