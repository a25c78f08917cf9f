#include <optional>

#include "bom/construction/device/Armature.h"
#include "bom/tracing/KeyWords.h"
#include "bom/tracing/devices/AbstructDevice.h"
#include "platform/ge/Plane.h"
#include "platform/ge/Point2d.h"

namespace {

constexpr int kFewestForAxes = 6;
constexpr int kPairOfPairs = 4;

// Where the unbounded lines meet; none for parallel or skew lines. The second line's start
// in the plane spanned from the first start by both directions gives both parameters.
std::optional<AcGePoint3d> Meeting(const AcGePoint3d& first, const AcGeVector3d& along1,
                                   const AcGePoint3d& second, const AcGeVector3d& along2,
                                   const AcGeTol& tolerance) {
    if (along1.isParallelTo(along2, tolerance)) return std::nullopt;
    const AcGePoint2d parameters = AcGePlane(first, along1, -along2).paramOf(second);
    const AcGePoint3d onFirst = first + along1 * parameters.x;
    const AcGePoint3d onSecond = second + along2 * parameters.y;
    if (onFirst.distanceTo(onSecond) > tolerance.equalPoint()) return std::nullopt;
    return onFirst;
}

}  // namespace

AcGePoint3d CArmature::GetCenterPoint(const AcGeTol& tolerance) const {
    const int count = m_anchors.length();
    if (count < kFewestForAxes && count != kPairOfPairs) return AcGePoint3d::kOrigin;
    const AcGeVector3d along1 = m_anchors[1] - m_anchors[0];
    const AcGeVector3d along2 = m_anchors[3] - m_anchors[2];
    const bool parallel = along1.isParallelTo(along2, tolerance);
    AcGePoint3d center;
    if (count == kPairOfPairs && parallel) {
        // Two ends of a straight device: half its length back from the first end.
        tracing::CAbstructDevice straight;
        straight.SetName(GetName());
        ParamMap params;
        CollectParams(params);
        straight.SetInfoMap(params);
        const double length = straight.GetParamDouble(tracing::DevicesKeyWords::s_L);
        center = m_anchors[0] - along1 * (length / 2);
    } else if (parallel) {
        center = m_anchors[1] + (m_anchors[2] - m_anchors[1]) / 2;
    } else {
        center = Meeting(m_anchors[0], along1, m_anchors[2], along2, tolerance)
                     .value_or(AcGePoint3d::kOrigin);
    }
    return center.transformBy(m_transform);
}
